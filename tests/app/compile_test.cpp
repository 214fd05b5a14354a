// The Compiler command on the whole program: the debug-build dialog, the
// structure check's markers and messages, the C tab and the C file.
#include <optional>

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "codegen/form22.h"
#include "editor/grafcet_cells.h"

namespace quorvel {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

std::size_t CellLine(int c, int r) {
    return 50 + 40 * static_cast<std::size_t>(c) + static_cast<std::size_t>(r);
}

// Step 1 lights LED until BP, step 2 until FC, then back to step 1.
Lines DrawnGrafcet() {
    Lines lines;
    for (std::size_t row = 1; row <= 32; ++row)
        lines.push_back({row, "E "});
    // The rows were pushed from 1, so index and row differ by one: lines[8] is row 9, lines[16]
    // row 17 and lines[17] row 18.
    lines[8].second = "S LED";
    lines[16].second = "E BP";
    lines[17].second = "E FC";
    lines.push_back({46, "6"});
    lines.push_back({CellLine(0, 0), StepCellText(true, {1, {"LED"}, {}})});
    lines.push_back({CellLine(0, 1), TransitionCellText("BP", "((BP))")});
    lines.push_back({CellLine(0, 2), StepCellText(false, {2, {}, {}})});
    lines.push_back({CellLine(0, 3), TransitionCellText("FC", "((FC))")});
    lines.push_back({CellLine(0, 4), JumpCellText("X1")});
    return lines;
}

// Answers the debug-build dialog; withLink chooses the debug build.
void AnswerDebugChoice(AppFixture& f, bool withLink, bool* shown = nullptr) {
    // The answer is registered here and runs later, when the command opens the dialog, so this
    // function has to be called before the click that compiles. The lambda copies the shown
    // pointer, and the bool behind it must live until then.
    f.fake.host.AnswerModal("TForm22", [=](Form& form) {
        auto& dialog = static_cast<TForm22&>(form);
        if (shown) *shown = true;
        (withLink ? dialog.RadioButton1 : dialog.RadioButton2).UserClick();
        dialog.BitBtn1.UserClick();
        return 1;
    });
}

TEST(CompileCommand, ADrawnGrafcetIsWrittenToTheFileOfSettingsLineZeroAndShown) {
    AppFixture f;
    TForm1& form = f.Start();
    f.OpenProject("G AT90S8535", DrawnGrafcet());
    bool shown = false;
    AnswerDebugChoice(f, false, &shown);
    form.Compiler1.OnClick();
    EXPECT_TRUE(shown);
    ASSERT_FALSE(form.CodeText.Lines().empty());
    EXPECT_EQ(form.CodeText.Get(0), "#include <90s8535.h>");
    EXPECT_EQ(f.File("/q/projet.c"), form.CodeText.ToText());
    EXPECT_EQ(form.PageTabs.TabIndex, 1);
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
    // Step 2 was drawn in cell (0, 2), so the row noted for it is 2.
    EXPECT_EQ(form.StepRow[2], 2);
    EXPECT_EQ(form.MonitoredNameTable[7], "TX1  ");
    EXPECT_FALSE(form.Miseaupoint1.Enabled);
    EXPECT_TRUE(form.Connection1.Enabled);
    EXPECT_FALSE(form.DconnectionavecleC1.Enabled);
    EXPECT_FALSE(form.Timer2.Enabled);
}

TEST(CompileCommand, AFaultyGrafcetIsMarkedAndNothingIsWritten) {
    AppFixture f;
    TForm1& form = f.Start();
    Lines lines = DrawnGrafcet();
    lines.push_back({CellLine(4, 7), "Droite*"}); // nothing right of it, nothing below
    f.OpenProject("G AT90S8535", lines);
    // The earlier content gives the test something to lose: writing the file before the structure
    // check has passed would replace it.
    f.fake.files.Files["/q/projet.c"] = "last good file\r\n";
    AnswerDebugChoice(f, false);
    form.SpeedButton6.UserClick();
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 2u);
    // The literal is cut after \xb0 because a hex escape takes in every hex digit that follows,
    // and the 6 would become part of it. The same holds for \xe9 before the c of "crit" below.
    EXPECT_EQ(f.fake.dialogs.Messages[0].Text, "Erreur Compilation n\xb0"
                                               "6");
    EXPECT_EQ(f.fake.dialogs.Messages[1].Text, "Erreur Compilation n\xb0"
                                               "12\nLe fichier C n'a pas \xe9t\xe9 \xe9"
                                               "crit.");
    EXPECT_EQ(f.File("/q/projet.c"), "last good file\r\n");
    EXPECT_TRUE(form.CodeText.Lines().empty());
    const int G = form.GrafcetCellSize;
    // The faulty line is in cell (4, 7), so the marker is looked for in column 5 of the same row.
    // The expected colour is read from Image5 and not written as a constant.
    EXPECT_EQ(form.Image1.Canvas.Pixel(5 * G + G / 2, 7 * G + 2), form.Image5.Canvas.Pixel(24, 1))
        << "the marker stands on the cell right of the line";
}

TEST(CompileCommand, ADialogClosedWithoutOkChangesNothingButTheDebuggingState) {
    AppFixture f;
    TForm1& form = f.Start();
    f.OpenProject("G AT90S8535", DrawnGrafcet());
    form.CodeText.Append("previous");
    // Set to the opposite of the expected end state, so the last check shows that the command
    // restores it even when the dialog is dismissed.
    form.Connection1.Enabled = false;
    f.fake.host.AnswerModal("TForm22", [](Form&) { return 2; });
    form.SpeedButton6.UserClick();
    EXPECT_EQ(form.CodeText.Lines(), std::vector<std::string>{"previous"});
    EXPECT_EQ(f.fake.files.Files.count("/q/projet.c"), 0u);
    EXPECT_TRUE(form.Connection1.Enabled);
}

// A refused debug build is worked out at every run and does not stick to
// the next chip; the user's last choice comes back where it is allowed.
TEST(CompileCommand, TheDebugPresetFollowsTheChipAndKeepsTheUsersChoice) {
    AppFixture f;
    TForm1& form = f.Start();
    TForm22& dialog = f.windows->Form22;
    f.OpenProject("G ATmega16", DrawnGrafcet());
    AnswerDebugChoice(f, true);
    form.SpeedButton6.UserClick();
    EXPECT_TRUE(dialog.RadioButton1.Checked());

    f.OpenProject("G AT90S2313", DrawnGrafcet());
    f.windows->Form5.CheckBox6.SetChecked(true); // PWM1 holds Timer1
    bool refused = false;
    f.fake.host.AnswerModal("TForm22", [&](Form&) {
        // The preset is read inside the answer, while the dialog is open, since it is worked out
        // for the current chip at each run.
        refused = !dialog.RadioButton1.Enabled && dialog.RadioButton2.Checked();
        // OK is confirmed with the forced choice. This must not count as the user's own choice, or
        // the third run would come back without the link.
        dialog.BitBtn1.UserClick();
        return 1;
    });
    form.SpeedButton6.UserClick();
    EXPECT_TRUE(refused);

    f.windows->Form5.CheckBox6.SetChecked(false);
    f.OpenProject("G ATmega16", DrawnGrafcet());
    bool restored = false;
    f.fake.host.AnswerModal("TForm22", [&](Form&) {
        restored = dialog.RadioButton1.Enabled && dialog.RadioButton1.Checked();
        return 2;
    });
    form.SpeedButton6.UserClick();
    EXPECT_TRUE(restored);
}

TEST(CompileCommand, TheDebugDialogSpeaksTheLanguageOfTheInterface) {
    AppFixture f;
    TForm1& form = f.Start();
    TForm22& dialog = f.windows->Form22;
    EXPECT_EQ(dialog.Caption, "Compilation avec/sans Mise au point");
    // No dialog is opened between the checks: the captions have to change as soon as the language
    // is set.
    form.SetLanguageEnglish();
    EXPECT_EQ(dialog.Caption, "Compiler with/without \"Debugging\"");
    EXPECT_EQ(dialog.RadioButton1.Caption, "Compiler with \"Debugging\"");
    form.SetLanguageSpanish();
    EXPECT_EQ(dialog.RadioButton2.Caption, "compilacion sin \"Ajuste\"");
}

TEST(CompileCommand, WithoutACFilePathNothingIsWrittenAndTheMessageSaysWhy) {
    AppFixture f;
    f.fake.files.Files["/q/repertoire.txt"] = "\r\n/usr/bin/cvavr\r\nFran\xe7"
                                              "ais\r\n\r\nAUTRE\r\n";
    TForm1& form = f.Start();
    f.OpenProject("G AT90S8535", DrawnGrafcet());
    AnswerDebugChoice(f, false);
    form.SpeedButton6.UserClick();
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_NE(f.fake.dialogs.Messages[0].Text.find("R\xe9pertoire"), std::string::npos);
    EXPECT_TRUE(form.CodeText.Lines().empty()) << "nothing to hand on";
}

// A C file that cannot be written leaves the C tab empty, so that the
// transfer does not hand on the file of an earlier generation.
TEST(CompileCommand, AFailedWriteOfTheCFileLeavesNothingToTransfer) {
    AppFixture f;
    TForm1& form = f.Start();
    f.OpenProject("G AT90S8535", DrawnGrafcet());
    f.fake.files.Files["/q/projet.c"] = "last good file\r\n";
    f.fake.files.FailWrites.insert("/q/projet.c");
    AnswerDebugChoice(f, false);
    // An optional tells three outcomes apart: it stays empty if no message was shown at all, and
    // comparing it with true then fails just as it does for false.
    std::optional<bool> emptyUnderTheBox;
    f.fake.dialogs.WhileMessageShown = [&](const ShownMessage&) {
        emptyUnderTheBox = form.CodeText.Lines().empty();
    };
    form.SpeedButton6.UserClick();
    EXPECT_EQ(emptyUnderTheBox, true) << "the C tab is empty while the box says why";
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_NE(f.fake.dialogs.Messages[0].Text.find("/q/projet.c"), std::string::npos);
    EXPECT_EQ(f.File("/q/projet.c"), "last good file\r\n");
    EXPECT_TRUE(form.CodeText.Lines().empty());
    // The tick is called by hand, as the main timer is what brings BitBtn1 in line with the empty
    // C tab.
    form.Timer1Timer();
    EXPECT_FALSE(form.BitBtn1.Enabled);
}

TEST(CompileCommand, AProjectOfAnotherFamilyGoesToThePicGenerator) {
    AppFixture f;
    TForm1& form = f.Start();
    form.ProjectDocument.Set(0, "");
    f.fake.host.AnswerModal("TForm22", [](Form& dialog) {
        static_cast<TForm22&>(dialog).BitBtn1.UserClick();
        return 1;
    });
    form.SpeedButton6Click();
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
    // No project kind: the file holds the header alone.
    EXPECT_EQ(f.File(std::string(kFolder) + "pic.c"), "#include <int16CXX.H>\r\n\r\n");
    EXPECT_TRUE(form.Connection1.Enabled);
}

} // namespace
} // namespace quorvel
