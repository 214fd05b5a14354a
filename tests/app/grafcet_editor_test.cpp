/*
 * Drives the Grafcet editor through the whole program: a tool is picked, a cell of the page
 * picture is clicked, and the resulting cell line of the project document is compared. Replies to
 * message boxes and modal dialogs are queued in the fake services before the click that uses them
 * up. Steps, transitions and jumps are filled in by their dialogs, while the marker tools write
 * directly. The last fixture repeats the step and transition cases with the robot board's dialogs.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/element_messages.h"
#include "editor/grafcet_cells.h"

namespace quorvel {
namespace {

constexpr int G = 49; // Grafcet cells of a 1024-pixel screen

// A Grafcet project opened on the whole program, clicked with the palette.
class GrafcetEditorTest : public ::testing::Test {
  protected:
    // Any family other than AVR gets the PIC chip, so the chip written into the project file
    // matches the family the program is started with.
    explicit GrafcetEditorTest(std::string family = "AVR", std::string mode = "Normal")
        : f(family, mode), chip(family == "AVR" ? "ATmega8535" : "PIC16F877") {}

    // Opens the project by the menu command, with the file dialog's answer queued beforehand. The
    // count of modal dialogs is taken last, so that dialogs shown while opening do not count in
    // DialogShown.
    void SetUp() override {
        form = &f.Start();
        w = f.windows.get();
        fake = &f.fake;
        f.PutProject("/w/g.gro", "G " + chip);
        fake->dialogs.FileChoices.push_back("/w/g.gro");
        form->Ouvrir1Click();
        ASSERT_EQ(form->ProjectKind, 1);
        // Gives the project an output named LED, which the action lists then offer first.
        form->ProjectDocument.Set(1, "S LED");
        modalsBefore = fake->host.ModalLog().size();
    }
    // Whether a dialog was shown since the project was opened.
    bool DialogShown() { return fake->host.ModalLog().size() != modalsBefore; }

    // A user's left click in the middle of cell (c, r) with the tool.
    void Click(SpeedButton& tool, int c, int r) {
        // The move comes before the press because the click acts on the hovered cell. The point is
        // the cell's middle: cell (2, 3) gives x = 2 * 49 + 24 = 122 and y = 3 * 49 + 24 = 171.
        tool.UserClick();
        int x = c * G + G / 2, y = r * G + G / 2;
        form->Image1.UserMove(x, y);
        form->Image1.UserPress(MouseButton::Left, x, y);
        form->Image1.UserRelease(MouseButton::Left, x, y);
    }

    std::string Cell(int c, int r) { return form->ProjectDocument.Get(GrafcetCellLine(c, r)); }
    // Writes the document line behind the editor's back. A test that depends on NextStepNumber has
    // to call RedrawPage afterwards, since the repaint is what counts the steps.
    void Put(int c, int r, std::string text) {
        form->ProjectDocument.Set(GrafcetCellLine(c, r), std::move(text));
    }
    // Text of an ordinary step without a procedure. Counting columns from 1, the tests find the
    // number at 20, the first three actions at 30, 40 and 50, and the procedure at 70.
    static std::string Step(int number, std::array<std::string, 4> actions = {}) {
        return StepCellText(false, {number, actions, ""});
    }
    // The action dialog answered with these actions and procedure.
    void AnswerActions(std::array<std::string, 4> actions, std::string procedure, int result = 1) {
        // Must be queued before the click that opens the dialog. The lambda captures by copy, so
        // the actions and the procedure outlive this call. A result of 1 confirms the dialog and 2
        // cancels it.
        fake->host.AnswerModal("TForm3", [=](Form& dialog) {
            auto& d = static_cast<TForm3&>(dialog);
            for (std::size_t k = 0; k < 4; ++k)
                d.ActionBoxes()[k]->SetText(actions[k]);
            d.Edit1.Text = procedure;
            return result;
        });
    }
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const ShownMessage& m : fake->dialogs.Messages)
            texts.push_back(m.Text);
        return texts;
    }

    AppFixture f;
    std::string chip;
    FakeServices* fake = nullptr;
    AppWindows* w = nullptr;
    TForm1* form = nullptr;
    std::size_t modalsBefore = 0;
};

TEST_F(GrafcetEditorTest, EveryClickMarksTheProjectModifiedAndDropsTheGeneratedTexts) {
    Put(2, 2, "Bas*");
    // A full copy, compared at the end to show that this tool changes no line although the project
    // counts as modified.
    LineBuffer before = form->ProjectDocument;
    for (LineBuffer* text : {&form->CodeText, &form->TraceCodeText, &form->AlgorithmText})
        text->Append("void main(void)");
    // Reset so that the 1 below can come from nothing but the click.
    form->ModifiedFlag = 0;
    Click(form->SpeedButton14, 2, 2);
    EXPECT_EQ(form->ModifiedFlag, 1);
    EXPECT_EQ(form->CodeText.Count() + form->TraceCodeText.Count() + form->AlgorithmText.Count(),
              0u);
    EXPECT_TRUE(form->ProjectDocument == before);
    EXPECT_TRUE(fake->dialogs.Messages.empty());
}

TEST_F(GrafcetEditorTest, LoneMarkerToolsWriteTheirMarker) {
    const std::pair<SpeedButton*, std::string> tools[] = {
        {&form->SpeedButton5, "Droite*"},
        {&form->SpeedButton8, "Horizontal*"},
        {&form->SpeedButton9, "Bas*"},
        {&form->SpeedButton10, "Bas gauche*"},
        {&form->SpeedButton11, "Haut*"},
        {&form->SpeedButton12, "Haut gauche*"},
        {&form->SpeedButton30, "Et Bas*"},
        {&form->SpeedButton31, "Et Bas gauche*"},
        {&form->SpeedButton32, "Et horizontal*"},
    };
    int c = 0;
    for (const auto& [tool, marker] : tools) {
        // Each tool gets its own free column of row 5; an occupied cell would bring up the
        // overwrite question.
        Click(*tool, c, 5);
        EXPECT_EQ(Cell(c, 5), marker) << tool->Name();
        ++c;
    }
    EXPECT_TRUE(fake->dialogs.Messages.empty());
}

TEST_F(GrafcetEditorTest, AnOccupiedCellIsOverwrittenOnlyAfterOk) {
    Put(4, 4, "Bas*");
    // One queued answer serves one question: Cancel leaves the old marker, and the Ok queued for
    // the second click lets the new one replace it.
    fake->dialogs.Answers.push_back(MsgAnswer::Cancel);
    Click(form->SpeedButton8, 4, 4);
    EXPECT_EQ(Cell(4, 4), "Bas*");
    fake->dialogs.Answers.push_back(MsgAnswer::Ok);
    Click(form->SpeedButton8, 4, 4);
    EXPECT_EQ(Cell(4, 4), "Horizontal*");
    ASSERT_EQ(fake->dialogs.Messages.size(), 2u);
    EXPECT_EQ(fake->dialogs.Messages[0].Text,
              "Attention cet emplacement n'est pas libre: Voulez vous continuer");
    EXPECT_EQ(fake->dialogs.Messages[0].Buttons, MsgButtons::OkCancel);
    EXPECT_EQ(fake->dialogs.Messages[0].Icon, MsgIcon::Information);
}

TEST_F(GrafcetEditorTest, AnActionMarkerCellIsNeverChangedByAClick) {
    Put(5, 5, "Action*");
    for (MsgAnswer answer : {MsgAnswer::Ok, MsgAnswer::Cancel}) {
        fake->dialogs.Answers.push_back(answer);
        // The step tool asks the usual overwrite question, but even Ok neither opens the action
        // dialog nor changes the cell.
        Click(form->SpeedButton2, 5, 5);
        EXPECT_EQ(Cell(5, 5), "Action*");
    }
    EXPECT_EQ(fake->dialogs.Messages.size(), 2u); // the question, and nothing more
    EXPECT_FALSE(DialogShown());
    // The eraser leaves the cell alone too, and without asking. Action markers go away together
    // with their step, as the eraser test further down shows.
    Click(form->SpeedButton13, 5, 5);
    EXPECT_EQ(Cell(5, 5), "Action*");
    EXPECT_EQ(fake->dialogs.Messages.size(), 2u);
}

TEST_F(GrafcetEditorTest, ANewStepGetsTheNextNumberAndItsActionMarkers) {
    Put(0, 0, Step(7));
    Put(0, 1, Step(3));
    Put(6, 10, "Action*"); // left over: action 2 is empty now
    Put(8, 10, PaddedTo("Transition*", 133));
    form->RedrawPage();
    // The next number is the highest one plus one, 7 + 1 = 8, not the count of steps plus one,
    // which would be 3.
    ASSERT_EQ(form->NextStepNumber, 8);
    // Action k belongs to the k-th cell right of the step: LED marks column 5 and MOT column 7,
    // while the empty second and fourth actions leave no marker in columns 6 and 8.
    AnswerActions({"LED", "", "MOT", ""}, "ALLUME");
    Click(form->SpeedButton2, 4, 10);
    std::string step = Cell(4, 10);
    // The kind is padded to 19 characters, so the 8 is the twentieth. Here substr counts from 0,
    // whereas FieldAt counts columns from 1.
    EXPECT_EQ(step.substr(0, 20), "Etape*             8");
    EXPECT_EQ(FieldAt(step, 30, 3), "LED");
    EXPECT_EQ(FieldAt(step, 50, 3), "MOT");
    EXPECT_EQ(FieldAt(step, 70, 6), "ALLUME");
    EXPECT_EQ(Cell(5, 10), "Action*");
    EXPECT_EQ(Cell(6, 10), "");
    EXPECT_EQ(Cell(7, 10), "Action*");
    EXPECT_EQ(Cell(8, 10), PaddedTo("Transition*", 133)); // another symbol stays
    EXPECT_EQ(form->NextStepNumber, 9);                   // the repaint counted it
}

TEST_F(GrafcetEditorTest, EditingAStepLoadsItsValuesAndKeepsItsNumber) {
    Put(2, 3, StepCellText(false, {3, {"LED", "MOTEUR"}, "PROC"}));
    // Step 12 raises the next number to 13, so a step that wrongly took a new number could not
    // pass for the kept 3.
    Put(2, 9, Step(12));
    form->RedrawPage();
    fake->host.AnswerModal("TForm3", [](Form& dialog) {
        auto& d = static_cast<TForm3&>(dialog);
        // What was typed, without the blanks of the slots.
        EXPECT_EQ(d.ComboBox1.Text, "LED");
        EXPECT_EQ(d.ComboBox2.Text, "MOTEUR");
        EXPECT_EQ(d.ComboBox3.Text, "");
        EXPECT_EQ(d.Edit1.Text, "PROC");
        EXPECT_EQ(d.ComboBox1.Items().front(), "LED"); // the lists were rebuilt
        // Just the second action is emptied; the checks below expect its slot to turn blank while
        // the first action and the procedure stay.
        d.ComboBox2.SetText("");
        return 1;
    });
    // Answers the overwrite question, which is asked before the dialog opens even when the step is
    // merely edited.
    fake->dialogs.Answers.push_back(MsgAnswer::Ok);
    Click(form->SpeedButton2, 2, 3);
    EXPECT_EQ(FieldAt(Cell(2, 3), 20, 3), "3  ");
    EXPECT_EQ(FieldAt(Cell(2, 3), 30, 6), "LED   ");
    EXPECT_EQ(FieldAt(Cell(2, 3), 40, 6), Blanks(6));
    EXPECT_EQ(FieldAt(Cell(2, 3), 70, 4), "PROC");
    EXPECT_EQ(form->NextStepNumber, 13);
}

TEST_F(GrafcetEditorTest, TheOtherStepToolMakesANewStepOfItsKind) {
    Put(2, 3, StepCellText(false, {3, {"LED"}, ""}));
    form->RedrawPage();
    // The box keeps its text between uses. Seeing it again in the dialog proves that nothing was
    // loaded from the cell.
    w->Form3.Edit1.Text = "AVANT"; // what the box held at its last use
    fake->host.AnswerModal("TForm3", [](Form& dialog) {
        auto& d = static_cast<TForm3&>(dialog);
        EXPECT_EQ(d.ComboBox1.Text, ""); // not loaded from the cell
        EXPECT_EQ(d.Edit1.Text, "AVANT");
        return 1;
    });
    fake->dialogs.Answers.push_back(MsgAnswer::Ok);
    // The initial-step tool on an ordinary step does not edit it: the step is replaced and
    // numbered 3 + 1 = 4.
    Click(form->SpeedButton1, 2, 3);
    EXPECT_EQ(Cell(2, 3).substr(0, 21), "Etape initiale*    4 ");
}

TEST_F(GrafcetEditorTest, CancelInTheActionDialogChangesNothing) {
    // The dialog is filled in but closed with 2, so neither the step nor the marker to its right
    // may appear.
    AnswerActions({"LED", "", "", ""}, "", 2);
    Click(form->SpeedButton2, 3, 3);
    EXPECT_EQ(Cell(3, 3), "");
    EXPECT_EQ(Cell(4, 3), "");
}

TEST_F(GrafcetEditorTest, TheInitialStepIsRefusedSilentlyUnderAnOccupiedCell) {
    // An initial step needs the two cells above it free. With row 2 occupied, rows 3 and 4 are
    // refused and row 5 is the first to be accepted.
    Put(3, 2, "Bas*");
    Click(form->SpeedButton1, 3, 3);
    Click(form->SpeedButton1, 3, 4);
    EXPECT_EQ(Cell(3, 3) + Cell(3, 4), "");
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(fake->dialogs.Messages.empty());
    AnswerActions({"", "", "", ""}, "");
    Click(form->SpeedButton1, 3, 5);
    EXPECT_EQ(Cell(3, 5).substr(0, 20), "Etape initiale*    1");
}

TEST_F(GrafcetEditorTest, NoNewStepPastTheLastNumberOfTheStepTables) {
    // With 96 present the next number would be 97, past the end of the step tables, so the tool
    // refuses before opening its dialog.
    Put(0, 0, Step(96));
    form->RedrawPage();
    Click(form->SpeedButton2, 5, 5);
    EXPECT_EQ(Cell(5, 5), "");
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{StepAboveLimitText(Language::French)}));
    // Step 96 itself can still be edited.
    AnswerActions({"LED", "", "", ""}, "");
    fake->dialogs.Answers.push_back(MsgAnswer::Ok);
    Click(form->SpeedButton2, 0, 0);
    EXPECT_EQ(FieldAt(Cell(0, 0), 20, 2), "96");
    EXPECT_EQ(FieldAt(Cell(0, 0), 30, 3), "LED");
}

TEST_F(GrafcetEditorTest, AStepWhoseNumberIsNotANumberIsReportedAndLeftAlone) {
    // The 19 padding characters put "ab" at column 20, where the number is read. The
    // three-character field is therefore "ab ", blank included, and the message quotes it that
    // way.
    std::string broken = PaddedTo("Etape*", 19) + "ab" + Blanks(40);
    Put(1, 1, broken);
    fake->dialogs.Answers.push_back(MsgAnswer::Ok);
    Click(form->SpeedButton2, 1, 1);
    EXPECT_EQ(Cell(1, 1), broken);
    EXPECT_FALSE(DialogShown());
    // The first message is the overwrite question and the second the error, so the number is
    // examined only after Ok.
    ASSERT_EQ(fake->dialogs.Messages.size(), 2u);
    EXPECT_EQ(fake->dialogs.Messages[1].Text, StepNumberUnreadableText(Language::French, "ab "));
}

TEST_F(GrafcetEditorTest, TransitionsAreBuiltInTheConditionEditorWhichStartsEmpty) {
    Put(0, 0, Step(1));
    // The cell already holds a condition, yet the editor must open with an empty box instead of
    // loading it.
    std::string old = TransitionCellText("BP", "(((BP)))");
    Put(0, 1, old);
    fake->host.AnswerModal("TForm4", [](Form& dialog) {
        auto& d = static_cast<TForm4&>(dialog);
        EXPECT_EQ(d.Edit1.Text, "");
        // Step 1 is enough to offer its activity, the negated form and its timer; the names carry
        // trailing blanks.
        EXPECT_EQ(d.ComboBox6.Items(), (std::vector<std::string>{"X1 ", "_X1 "}));
        EXPECT_EQ(d.TimerPickList.Items(), (std::vector<std::string>{"TX1  "}));
        d.Edit1.Text = "FC";
        d.Edit4.Text = "(((FC)))";
        // Cancelled after both boxes were filled: the old transition must stay, and the second
        // opening must not show the abandoned FC.
        return 2;
    });
    fake->dialogs.Answers.push_back(MsgAnswer::Ok);
    Click(form->SpeedButton3, 0, 1);
    EXPECT_EQ(Cell(0, 1), old);
    fake->host.AnswerModal("TForm4", [](Form& dialog) {
        auto& d = static_cast<TForm4&>(dialog);
        EXPECT_EQ(d.Edit1.Text, "");
        d.Edit1.Text = "FC";
        d.Edit4.Text = "(((FC)))";
        return 1;
    });
    fake->dialogs.Answers.push_back(MsgAnswer::Ok);
    Click(form->SpeedButton3, 0, 1);
    // The marker and 8 blanks fill 19 characters, so FC starts at column 20. With 2 + 78 more
    // characters the bracketed text starts at column 100.
    EXPECT_EQ(Cell(0, 1), "Transition*" + Blanks(8) + "FC" + Blanks(78) + "(((FC)))" + Blanks(36));
}

TEST_F(GrafcetEditorTest, AJumpNamesTheChosenStep) {
    Put(0, 0, Step(4));
    fake->host.AnswerModal("TForm7", [](Form& dialog) {
        auto& d = static_cast<TForm7&>(dialog);
        // The list holds the steps found in the document, and the chosen entry is copied into the
        // jump with its trailing blank, starting at column 20.
        EXPECT_EQ(d.ComboBox1.Items(), (std::vector<std::string>{"X4 "}));
        d.ComboBox1.SetText("X4 ");
        return 1;
    });
    Click(form->SpeedButton7, 0, 6);
    EXPECT_EQ(Cell(0, 6), "Saut*" + Blanks(14) + "X4 " + Blanks(17));
}

TEST_F(GrafcetEditorTest, TheEraserEmptiesAStepWithItsActionMarkers) {
    // Four actions put markers in columns 3 to 6, so erasing the step at column 2 has five cells
    // to empty.
    AnswerActions({"LED", "LED", "LED", "LED"}, "");
    Click(form->SpeedButton2, 2, 2);
    ASSERT_EQ(Cell(6, 2), "Action*");
    Click(form->SpeedButton13, 2, 2);
    for (int c = 2; c <= 6; ++c)
        EXPECT_EQ(Cell(c, 2), "") << c;
    EXPECT_TRUE(fake->dialogs.Messages.empty()); // the eraser asks nothing
}

TEST_F(GrafcetEditorTest, AndToolsNeedSomethingAboveAndFillTheColumnUpToIt) {
    // Row 0 has nothing above it, so the tool reports this and writes nothing.
    Click(form->SpeedButton33, 6, 0);
    EXPECT_EQ(Cell(6, 0), "");
    // The literal is broken after the first accented byte because the following "a" is a hex digit
    // and would be read as part of the escape.
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Impossible de r\xe9"
                                        "aliser cette fonction (Aucun \xe9l\xe9ment au dessus)"}));
    // The step in row 3 ends the climb from row 10: rows 4 to 9 are filled and the step itself is
    // left as it was.
    Put(6, 3, Step(1));
    Click(form->SpeedButton33, 6, 10);
    EXPECT_EQ(Cell(6, 10), "Et Haut*");
    for (int r = 4; r <= 9; ++r)
        EXPECT_EQ(Cell(6, r), "Et vertical*") << r;
    EXPECT_EQ(Cell(6, 3), Step(1));
    // The branch tool walks first and writes its own cell after.
    Put(8, 2, "Bas*");
    // Climbing from row 5 to the marker in row 2 fills rows 4 and 3, the two cells in between.
    Click(form->SpeedButton29, 8, 5);
    EXPECT_EQ(Cell(8, 5), "Et droite*");
    EXPECT_EQ(Cell(8, 4) + Cell(8, 3), "Et vertical*Et vertical*");
}

TEST_F(GrafcetEditorTest, AHoverCellOffThePageWritesNothing) {
    LineBuffer before = form->ProjectDocument;
    // Click is not used here, because its mouse move would replace the hover cell set by hand
    // below.
    form->SpeedButton8.UserClick();
    form->HoverCol = 24; // cell (24, 3) would be line 1013, in the routine blocks
    form->HoverRow = 3;
    form->Image1Click();
    EXPECT_TRUE(form->ProjectDocument == before);
    // The project still counts as modified, although the click wrote nothing.
    EXPECT_EQ(form->ModifiedFlag, 1);
}

class GrafcetEditorVestraTest : public GrafcetEditorTest {
  protected:
    // Runs the inherited SetUp with the PIC chip and the VESTRA mode, which brings up the robot
    // board's dialogs.
    GrafcetEditorVestraTest() : GrafcetEditorTest("PIC", "VESTRA") {}
};

// The robot board's own dialogs answer in the action and condition boxes,
// from which the cells are written as in the standard mode.
TEST_F(GrafcetEditorVestraTest, StepsAndTransitionsGoThroughTheRobotBoardDialogs) {
    // The LED output from SetUp is removed, leaving the board's own input and motor outputs.
    form->ProjectDocument.Set(1, "");
    form->ProjectDocument.Set(3, "E INFR3");
    for (std::size_t line = 21; line <= 24; ++line)
        form->ProjectDocument.Set(line, "S MOTE" + std::to_string(3 + (line - 21) / 2) +
                                            std::to_string(1 + (line - 21) % 2));
    // The lines were changed after the project was opened, so the configuration has to be read
    // again before the dialogs use it.
    form->LoadGrafcetConfiguration();
    fake->host.AnswerModal("TForm28", [](Form& dialog) {
        auto& d = static_cast<TForm28&>(dialog);
        d.RadioButton2.UserClick();
        d.RadioButton11.UserClick();
        d.RadioButton13.UserClick();
        d.BitBtn1.UserClick();
        // The handler returns 0 because the click on BitBtn1 has already confirmed the dialog.
        return 0;
    });
    Click(form->SpeedButton2, 1, 0);
    EXPECT_EQ(Cell(1, 0), Step(1, {"MOTE32", "MOTE41", "", ""}));
    EXPECT_EQ(Cell(2, 0) + Cell(3, 0) + Cell(4, 0), "Action*Action*");

    fake->host.AnswerModal("TForm27", [](Form& dialog) {
        auto& d = static_cast<TForm27&>(dialog);
        // INFR3 is the one input configured, so its choice is offered while RadioButton1 stays
        // hidden.
        EXPECT_TRUE(d.RadioButton5.Visible);
        EXPECT_FALSE(d.RadioButton1.Visible);
        d.RadioButton6.UserClick();
        d.BitBtn1.UserClick();
        return 0;
    });
    Click(form->SpeedButton3, 1, 1);
    EXPECT_EQ(Cell(1, 1),
              "Transition*" + Blanks(8) + "(_INFR3)" + Blanks(72) + "(_INFR3)" + Blanks(42));
    EXPECT_EQ(w->Form4.Label1.Caption, "");

    // Editing again preselects what the cells hold; Cancel keeps them.
    fake->host.AnswerModal("TForm27", [](Form& dialog) {
        EXPECT_TRUE(static_cast<TForm27&>(dialog).RadioButton6.Checked());
        return 2;
    });
    fake->dialogs.Answers.push_back(MsgAnswer::Ok);
    Click(form->SpeedButton3, 1, 1);
    EXPECT_EQ(w->Form4.Label1.Caption, "_INFR3)");
    EXPECT_EQ(Cell(1, 1),
              "Transition*" + Blanks(8) + "(_INFR3)" + Blanks(72) + "(_INFR3)" + Blanks(42));
    fake->host.AnswerModal("TForm28", [](Form& dialog) {
        auto& d = static_cast<TForm28&>(dialog);
        // These are the three choices clicked when the step was made, now recovered from the
        // cell's MOTE32 and MOTE41.
        EXPECT_TRUE(d.RadioButton2.Checked() && d.RadioButton11.Checked() &&
                    d.RadioButton13.Checked());
        return 2;
    });
    fake->dialogs.Answers.push_back(MsgAnswer::Ok);
    Click(form->SpeedButton2, 1, 0);
    EXPECT_EQ(Cell(1, 0), Step(1, {"MOTE32", "MOTE41", "", ""}));
    // At most the two overwrite questions may have been shown; the first two clicks hit free
    // cells.
    EXPECT_TRUE(fake->dialogs.Messages.size() <= 2u);
}

} // namespace
} // namespace quorvel
