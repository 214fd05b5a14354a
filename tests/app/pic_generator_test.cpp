// COMPILER in a PIC installation, through the main window: the debug-build
// choice, the texts and tabs shown, and "pic.c" in the program folder.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "codegen/form22.h"
#include "editor/flow_page.h"
#include "editor/flowchart_cells.h"
#include "tests/codegen/test_project.h"

namespace quorvel {
namespace {

// The same path is read, planted with an old text and erased by the tests, so it has to be the one
// the generator writes.
const std::string kPicFile = std::string(kFolder) + "pic.c";

// Each test opens a project through Open, then calls Generate and looks at what the window, the
// fake files and the fake dialogs hold. The fixture stands in for a PIC installation.
struct PicGeneratorTest : ::testing::Test {
    // The body runs after the member initialisers, so the nullptr given to form below does not
    // overwrite the started window.
    PicGeneratorTest() : f("PIC") { form = &f.Start(); }

    // Opens the project as File > Open would.
    void Open(TestProject& project) {
        // The configuration has to be stored in the document before the document is turned into
        // text, or the opened file would lack the chip and pins set on the project.
        StoreConfigurationLines(project.config, project.doc);
        f.fake.files.Files["/w/p.gro"] = project.doc.ToText();
        f.fake.dialogs.FileChoices.push_back("/w/p.gro");
        form->Ouvrir1Click();
        // What opening told is dropped, so Messages[0] and the message counts in the tests concern
        // the generation alone.
        f.fake.dialogs.Messages.clear();
    }
    // Runs the generator, answering the debug-build dialog with OK (or
    // closing it), and notes what the dialog offered.
    void Generate(bool ok = true, bool withLink = false) {
        // The answer is registered before the run because the dialog is modal: GeneratePicSource
        // does not come back until it is closed. A run that shows no dialog leaves linkOffered as
        // the previous run set it.
        f.fake.host.AnswerModal("TForm22", [this, ok, withLink](Form& shown) {
            auto& dialog = static_cast<TForm22&>(shown);
            linkOffered = dialog.RadioButton1.Enabled;
            if (withLink) dialog.RadioButton1.SetChecked(true);
            if (!ok) return 2;
            // The click lets the dialog's own OK handler take over the choice; returning 1 alone
            // would skip it.
            dialog.BitBtn1.UserClick();
            return 1;
        });
        form->GeneratePicSource();
    }
    AppFixture f;
    TForm1* form = nullptr;
    bool linkOffered = false;
};

// A closed loop in column 0, one cell per row: step 1 in row 0, BP, step 2 in row 2, not BP, and
// in row 4 a jump back to step 1. Tests that need a sound Grafcet vary only the chip.
TestProject TwoSteps(const std::string& chip) {
    TestProject p(chip);
    p.Output(9, "LED").Input(10, "BP");
    p.InitialStep(0, 0, 1, {"LED", "", "", ""});
    p.Transition(0, 1, "BP", "((BP))");
    p.Step(0, 2, 2);
    p.Transition(0, 3, "_BP", "((_BP))");
    p.Jump(0, 4, 1);
    return p;
}

TEST_F(PicGeneratorTest, AGrafcetWritesPicCAndShowsTheCTab) {
    TestProject p = TwoSteps("PIC16F877");
    Open(p);
    form->BREVANLPT1Click();
    Generate();
    EXPECT_TRUE(linkOffered);
    ASSERT_TRUE(f.fake.files.Files.count(kPicFile));
    EXPECT_EQ(f.File(kPicFile), form->CodeText.ToText());
    EXPECT_TRUE(
        f.File(kPicFile).starts_with("#pragma chip PIC16F877\r\n#include <int16CXX.H>\r\n"));
    EXPECT_EQ(form->PageTabs.TabIndex, 1);
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
    // Slots count from 1 and the six counters come first, so the timer of step 1 lands in slot 7,
    // padded to five characters.
    EXPECT_EQ(form->MonitoredNameTable[7], "TX1  ");
    // StepRow is indexed by the step number, and TwoSteps puts step 2 in row 2.
    EXPECT_EQ(form->StepRow[2], 2);
    EXPECT_TRUE(form->Connection1.Enabled);
    EXPECT_FALSE(form->Miseaupoint1.Enabled);
}

TEST_F(PicGeneratorTest, MoreNamesThanTheMonitoredTableHoldsAreDroppedAndTold) {
    // Six counters and 81 step timers: 87 names for 80 slots, in nine
    // sequences of nine steps side by side.
    TestProject p("PIC16F877");
    for (int sequence = 0; sequence < 9; ++sequence) {
        // Sequence 8, the last one, stands in column 16 and starts at step 73; its ninth step is
        // 73 + 8 = 81, so no step number is used twice.
        const int c = 2 * sequence, first = 9 * sequence + 1;
        p.InitialStep(c, 0, first);
        for (int k = 0; k < 9; ++k) {
            // Row 0 already holds the initial step, so the ordinary steps start at k = 1. Steps
            // take the even rows and transitions the odd ones, up to row 17, which leaves row 18
            // for the jump.
            if (k > 0) p.Step(c, 2 * k, first + k);
            p.Transition(c, 2 * k + 1, "BP", "((BP))");
        }
        p.Jump(c, 18, first);
    }
    Open(p);
    Generate();
    EXPECT_TRUE(f.fake.files.Files.count(kPicFile));
    // The last slot still holds a step timer: the table is filled to its end and only the names
    // beyond it are dropped.
    EXPECT_EQ(form->MonitoredNameTable[80].substr(0, 2), "TX");
    ASSERT_FALSE(f.fake.dialogs.Messages.empty());
    EXPECT_TRUE(f.fake.dialogs.Messages.back().Text.starts_with("Plus de 80 variables"));
}

TEST_F(PicGeneratorTest, TheBoardAndTheChipDecideWhetherTheLinkIsOffered) {
    TestProject p = TwoSteps("PIC16F877");
    Open(p);
    form->AUTRECARTE1Click();
    Generate();
    EXPECT_FALSE(linkOffered);
    form->BREVANWIFI1Click();
    Generate();
    EXPECT_FALSE(linkOffered); // a Grafcet with the wireless board
    form->BREVANLPT1Click();
    Generate();
    EXPECT_TRUE(linkOffered); // worked out again at every run

    // The same Grafcet again with no further click on a board, so the result turns on the smaller
    // chip.
    TestProject small = TwoSteps("PIC16F84A");
    Open(small);
    Generate();
    EXPECT_FALSE(linkOffered);
}

TEST_F(PicGeneratorTest, ClosingTheDialogWithoutOkKeepsTextsAndFile) {
    TestProject p = TwoSteps("PIC16F877");
    Open(p);
    f.fake.files.Files[kPicFile] = "old";
    form->CodeText.Append("previous");
    form->Miseaupoint1.Enabled = true;
    Generate(false);
    EXPECT_EQ(f.File(kPicFile), "old");
    EXPECT_EQ(form->CodeText.Get(0), "previous");
    EXPECT_FALSE(form->Miseaupoint1.Enabled); // the debug menu was reset anyway
}

TEST_F(PicGeneratorTest, AStructureFaultWritesNothingAndLeavesTheTextsEmpty) {
    TestProject p("PIC16F877");
    p.Step(0, 1, 2); // an ordinary step under an empty cell
    Open(p);
    // The old file and text are planted after Open, so that opening cannot be what changes them.
    // Here the text is emptied, whereas closing the dialog keeps it.
    f.fake.files.Files[kPicFile] = "old";
    form->CodeText.Append("previous");
    Generate();
    EXPECT_EQ(f.File(kPicFile), "old");
    EXPECT_EQ(form->CodeText.Count(), 0u);
    ASSERT_FALSE(f.fake.dialogs.Messages.empty());
    EXPECT_TRUE(f.fake.dialogs.Messages[0].Text.starts_with("Erreur Compilation n\xb0"
                                                            "2\n"));
    EXPECT_NE(form->PageTabs.TabIndex, 1);
}

TEST_F(PicGeneratorTest, AFlowchartSavesItsTracedTextAndAWalkErrorSavesNothing) {
    TestProject p("PIC16F877", false);
    p.Output(9, "LED");
    // The literal is split because a hex escape swallows every hex digit after it, and the b of
    // "but" is one.
    p.Cell(0, 0,
           "D\xe9"
           "but_orga");
    p.Cell(0, 1, ActionText({"LED=1", "", "", ""}));
    p.Cell(0, 2, "Fin_org");
    Open(p);
    form->BREVANLPT1Click();
    Generate(true, true);
    ASSERT_TRUE(f.fake.files.Files.count(kPicFile));
    // With the link chosen, pic.c gets the text with the step calls, while CodeText stays free of
    // them.
    EXPECT_EQ(f.File(kPicFile), form->TraceCodeText.ToText());
    EXPECT_NE(form->TraceCodeText.ToText().find("    step(256);\r\n"), std::string::npos);
    EXPECT_EQ(form->CodeText.ToText().find("step("), std::string::npos);
    EXPECT_EQ(form->PageTabs.TabIndex, static_cast<int>(form->PageTabs.Tabs.size()) - 2);

    // The file of the first run is removed, so that finding one afterwards would prove a new
    // write.
    f.fake.files.Files.erase(kPicFile);
    form->ProjectDocument.Set(MainPageCellsFirst + 2, ""); // the walk runs off its page
    Generate();
    EXPECT_FALSE(f.fake.files.Files.count(kPicFile));
    EXPECT_EQ(form->TraceCodeText.Count(), 0u);
    EXPECT_EQ(form->AlgorithmText.Count(), 0u);
}

// A pic.c that cannot be written leaves the texts empty: the transfer would
// compile and ship the pic.c of an earlier generation.
TEST_F(PicGeneratorTest, AFailedWriteOfPicCLeavesNothingToTransfer) {
    for (bool grafcet : {true, false}) {
        TestProject p = grafcet ? TwoSteps("PIC16F877") : TestProject("PIC16F877", false);
        if (!grafcet) {
            p.Cell(0, 0,
                   "D\xe9"
                   "but_orga");
            p.Cell(0, 1, "Fin_org");
        }
        Open(p);
        f.fake.files.Files[kPicFile] = "old";
        f.fake.files.FailWrites.insert(kPicFile);
        // 99 cannot pass for an emptied text: if no message came up, the callback would not run
        // and the check for 0 would fail.
        std::size_t linesUnderTheBox = 99;
        f.fake.dialogs.WhileMessageShown = [&](const ShownMessage&) {
            linesUnderTheBox = form->CodeText.Count() + form->TraceCodeText.Count();
        };
        Generate();
        EXPECT_EQ(linesUnderTheBox, 0u) << "the C tab is empty while the box says why";
        EXPECT_EQ(f.File(kPicFile), "old") << grafcet;
        ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u) << grafcet;
        EXPECT_NE(f.fake.dialogs.Messages[0].Text.find("pic.c"), std::string::npos);
        EXPECT_EQ(form->CodeText.Count(), 0u) << grafcet;
        EXPECT_EQ(form->TraceCodeText.Count(), 0u) << grafcet;
        // The timer is fired by hand so that the button is judged after the window's periodic
        // update.
        form->Timer1Timer();
        EXPECT_FALSE(form->BitBtn1.Enabled) << grafcet;
    }
}

TEST_F(PicGeneratorTest, AGrafcetOnTheChipWithoutInterruptIsRefused) {
    // The first test generates this same Grafcet for the PIC16F877, so the chip alone causes the
    // refusal.
    TestProject p = TwoSteps("PIC16F54");
    Open(p);
    f.fake.files.Files[kPicFile] = "old";
    Generate();
    EXPECT_EQ(f.File(kPicFile), "old");
    EXPECT_EQ(form->CodeText.Count(), 0u);
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_TRUE(f.fake.dialogs.Messages[0].Text.starts_with("Le PIC16F54 n'a pas d'interruption"));
}

TEST_F(PicGeneratorTest, ARateMadeFarOffIsWrittenAndTold) {
    TestProject p("PIC16F877", false);
    p.config.Options[3] = true;
    // 62500 is 4000000 / 64, about 11.6 percent above the 56000 asked for. That is told in one
    // message but does not stop the file from being written.
    p.config.OptionIndexes[3] = {8}; // 56000 baud at 4 MHz: 62500
    for (int page : {0, 4}) {
        FlowPage(p.doc, page, 1)
            .Set(0, 0,
                 "D\xe9"
                 "but_orga");
        FlowPage(p.doc, page, 1).Set(0, 1, "Fin_org");
    }
    Open(p);
    Generate();
    ASSERT_GT(form->TraceCodeText.Count(), 0u);
    EXPECT_EQ(f.File(kPicFile), form->TraceCodeText.ToText());
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_NE(f.fake.dialogs.Messages[0].Text.find("62500 bauds"), std::string::npos)
        << f.fake.dialogs.Messages[0].Text;
}

TEST_F(PicGeneratorTest, AValueNoProgramCanCarryIsRefusedWithAMessage) {
    TestProject p("PIC16F877", false);
    p.config.Options[3] = true; // RS232 without a rate, as only a file can hold it
    p.Cell(0, 0,
           "D\xe9"
           "but_orga");
    p.Cell(0, 1, "Fin_org");
    Open(p);
    Generate();
    EXPECT_FALSE(f.fake.files.Files.count(kPicFile));
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.fake.dialogs.Messages[0].Text, "Configuration RS232 non effectu\xe9"
                                               "e");
}

} // namespace
} // namespace quorvel
