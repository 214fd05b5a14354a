// Foreign, truncated and random project files never crash the program and
// never leave it in a state that cannot be saved.
#include <gtest/gtest.h>

#include <random>

#include "app_fixture.h"
#include "codegen/form22.h"
#include "config/chip_table.h"
#include "document/columns.h"
#include "editor/cell_texts.h"
#include "tests/codegen/random_cells.h"

namespace quorvel {
namespace {

std::string RandomLine(std::mt19937& random) {
    static const std::string alphabet = "GOSE *0123456789-+abcXYZ\xe9\t\x01";
    std::uniform_int_distribution<int> length(0, 300),
        pick(0, static_cast<int>(alphabet.size()) - 1);
    std::string line(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : line)
        c = alphabet[static_cast<std::size_t>(pick(random))];
    return line;
}

TEST(BadInput, RandomConfigurationLinesLoadAndStoreWithoutHarm) {
    std::mt19937 random(20261221);
    for (const char* family : {"AVR", "PIC"}) {
        AppFixture f(family);
        TForm1& form = f.Start();
        for (int round = 0; round < 40; ++round) {
            form.ResetProjectDocument();
            for (std::size_t line = 0; line <= 47; ++line)
                form.ProjectDocument.Set(line, RandomLine(random));
            for (std::size_t line = 1000; line < 1600; line += 7)
                form.ProjectDocument.Set(line, RandomLine(random));
            form.ProjectDocument.Set(0, (round % 2 ? "G " : "O ") + form.ProjectDocument.Get(0));
            EXPECT_NO_THROW({
                form.LoadGrafcetConfiguration();
                form.StoreProjectConfiguration();
                form.LoadFlowchartConfiguration();
                form.StoreProjectConfiguration();
                form.ListSteps();
                form.ListStepTimers();
                f.fake.host.Advance(400); // the dialogs' upkeep on what was loaded
            });
        }
    }
}

TEST(BadInput, ForeignAndTruncatedFilesOpenOrAreRefusedCleanly) {
    const std::string files[] = {
        "",                                // empty: no header, the other family
        "G AT",                            // header only
        "O ATmega16\r\n\r\n",              // truncated right after the header
        std::string("G AT\0\0\0", 7),      // bytes that are not text
        "O AT" + std::string(100000, 'x'), // an over-long line
    };
    for (const std::string& bytes : files) {
        AppFixture f;
        TForm1& form = f.Start();
        f.fake.files.Files["/w/f.gro"] = bytes;
        f.fake.dialogs.FileChoices.push_back("/w/f.gro");
        EXPECT_NO_THROW(form.Ouvrir1Click());
        if (f.fake.app.Terminated())
            continue; // the other family's files end the program, as designed
        EXPECT_EQ(form.ProjectFileName, "/w/f.gro");
        f.fake.host.Advance(600);
        EXPECT_NO_THROW(form.Enregistrer1Click());
        EXPECT_FALSE(f.File("/w/f.gro").empty());
    }
}

// A random project of the family's chips: random configuration lines, the
// editors' cell texts in random places, either page format, and now and then
// a small diagram that may well compile.
std::string RandomProject(randomcells::Dice& dice, std::mt19937& lines,
                          const std::vector<std::string>& chips) {
    using namespace randomcells;
    const bool grafcet = dice.Chance(50);
    LineBuffer doc;
    ResetProjectDocument(doc);
    doc.Set(0, (grafcet ? "G " : "O ") + dice.Pick(chips));
    for (std::size_t line = 1; line <= 47; ++line)
        if (dice.Chance(30)) doc.Set(line, RandomLine(lines));
    const int factor = dice.Chance(50) ? 1 : 2;
    if (factor == 1) doc.Set(45, PaddedTo(doc.Get(45), 200) + "*");
    if (dice.Chance(30)) {
        if (grafcet) {
            doc.Set(GrafcetCellLine(0, 0), StepCellText(true, {1, Four(dice), ""}));
            doc.Set(GrafcetCellLine(0, 1), TransitionCellText("t", dice.Pick(kGoodConditions)));
            doc.Set(GrafcetCellLine(0, 2), JumpCellText("X1"));
        } else {
            doc.Set(CellLineIndex(0, factor, 0, 0), FixedToolText(FlowTool::Begin));
            doc.Set(CellLineIndex(0, factor, 0, 1), ActionText(Four(dice)));
            doc.Set(CellLineIndex(0, factor, 0, 2), FixedToolText(FlowTool::End));
        }
    }
    for (int n = dice.Chance(30) ? 0 : dice.Between(0, 150); n > 0; --n) {
        if (grafcet)
            doc.Set(GrafcetCellLine(dice.Between(0, 19), dice.Between(0, 39)), GrafcetCell(dice));
        else
            doc.Set(CellLineIndex(dice.Between(0, 5), factor,
                                  dice.Between(0, FlowPageColumns(factor) - 1),
                                  dice.Between(0, FlowPageRows(factor) - 1)),
                    FlowchartCell(dice));
    }
    return doc.ToText();
}

struct RandomProjectsTest : ::testing::TestWithParam<std::string> {
    RandomProjectsTest() : f(GetParam()) { form = &f.Start(); }
    // Opens a new random project through File > Open.
    void OpenOne() {
        f.fake.files.Files["/w/r.gro"] =
            RandomProject(dice, lines, ChipNames(GetParam() == "AVR" ? "AT" : "PI"));
        f.fake.dialogs.FileChoices.push_back("/w/r.gro");
        form->ModifiedFlag = 0;
        form->Ouvrir1Click();
        f.fake.host.Advance(600);
    }
    randomcells::Dice dice{GetParam() == "AVR" ? 20261226u : 1226u};
    std::mt19937 lines{GetParam() == "AVR" ? 1226u : 2612u};
    AppFixture f;
    TForm1* form = nullptr;
};

// Each opens, shows its page, goes through COMPILER and is saved again.
TEST_P(RandomProjectsTest, OpenCompileAndSaveWithoutHarm) {
    for (int round = 0; round < 30; ++round) {
        ASSERT_NO_THROW(OpenOne()) << "round " << round;
        ASSERT_FALSE(f.fake.app.Terminated()) << "round " << round;
        f.fake.host.AnswerModal("TForm22", [](Form& dialog) {
            static_cast<TForm22&>(dialog).BitBtn1.UserClick();
            return 1;
        });
        ASSERT_NO_THROW(form->SpeedButton6.UserClick()) << "round " << round;
        f.fake.host.Advance(400);
        ASSERT_NO_THROW(form->Enregistrer1Click()) << "round " << round;
        EXPECT_FALSE(f.File("/w/r.gro").empty());
    }
}

// Random buttons of the main window and random clicks on the page, whatever
// the page holds; the dialogs that open are left to close by themselves.
TEST_P(RandomProjectsTest, TakeRandomToolsAndClicksWithoutHarm) {
    std::vector<Control*> buttons;
    for (const auto& control : form->Controls())
        if (control->Kind() == ControlKind::SpeedButton) buttons.push_back(control.get());
    for (int round = 0; round < 12; ++round) {
        ASSERT_NO_THROW(OpenOne()) << "round " << round;
        Image& page = form->ProjectKind == 1 ? form->Image1 : form->Image22;
        for (int action = 0; action < 25; ++action) {
            Control* button = buttons[static_cast<std::size_t>(
                dice.Between(0, static_cast<int>(buttons.size()) - 1))];
            if (dice.Chance(30) && button->Visible && button->Enabled) {
                ASSERT_NO_THROW(button->UserClick()) << button->Name() << " round " << round;
            }
            const int x = dice.Between(-5, page.Canvas.Width() + 5),
                      y = dice.Between(-5, page.Canvas.Height() + 5);
            const MouseButton which = dice.Chance(80) ? MouseButton::Left : MouseButton::Right;
            ASSERT_NO_THROW({
                page.UserMove(x, y);
                page.UserPress(which, x, y);
                page.UserRelease(which, x, y);
            }) << "round "
               << round << " at " << x << "," << y;
            f.fake.host.Advance(200);
            if (f.fake.app.Terminated()) return;
        }
        ASSERT_NO_THROW(form->Enregistrer1Click()) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, RandomProjectsTest, ::testing::Values("AVR", "PIC"));

} // namespace
} // namespace quorvel
