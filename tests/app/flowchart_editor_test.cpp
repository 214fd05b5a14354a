/*
 * Drives the flowchart editor by choosing a tool, placing the hover cell and clicking, then reads
 * the result from the lines of the project document. A click first saves the document to a working
 * snapshot; when it takes an undo step, that snapshot gets the next number and the counter rises.
 * Dialogs and message boxes are answered from queues filled beforehand, so an answer must be
 * queued before the click that needs it. The tests share a fixture that opens an empty project and
 * clears the counters and messages left by opening it.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/flow_page.h"
#include "editor/flowchart_cells.h"
#include "editor/page_style.h"

namespace quorvel {
namespace {

// Written at the start of a click and gone again once the click has taken an undo step.
const std::string kWorking = std::string(kFolder) + "annulZ.anl";

std::string Snapshot(int n) {
    return std::string(kFolder) + "annul" + std::to_string(n) + ".anl";
}

class FlowchartEditorTest : public ::testing::Test {
  protected:
    // Can be called again within a test to change the family or mode. That replaces the whole
    // application, so references taken from the earlier form are no longer valid.
    void Begin(const std::string& family = "AVR", const std::string& mode = "Normal") {
        f = std::make_unique<AppFixture>(family, mode);
        form = &f->Start();
        LineBuffer doc;
        ResetProjectDocument(doc);
        doc.Set(0, family == "AVR" ? "O ATmega16" : "O PIC16F877");
        // 199 blanks put the star in column 200.
        doc.Set(45, PaddedTo("", 199) + "*"); // pages of 20 x 40 cells
        f->fake.files.Files["/w/p.gro"] = doc.ToText();
        f->fake.dialogs.FileChoices.push_back("/w/p.gro");
        form->Ouvrir1Click();
        // A failed ASSERT leaves this function only; the test that called it would still go on.
        ASSERT_EQ(form->ProjectKind, 2);
        ASSERT_EQ(form->PageFormatFactor, 1);
        // Reset after opening, so the tests can check exact values that come from their own
        // clicks.
        form->ModifiedFlag = 0;
        form->UndoCounter = 0;
        f->fake.dialogs.Messages.clear();
    }
    void SetUp() override { Begin(); }

    std::string Cell(int c, int r, int page = 0) const {
        return form->ProjectDocument.Get(CellLineIndex(page, 1, c, r));
    }
    // Writes straight into the document, past the editor: no undo step, no snapshot and no check
    // that the cell is free.
    void Put(int c, int r, const std::string& text, int page = 0) {
        form->ProjectDocument.Set(CellLineIndex(page, 1, c, r), text);
    }
    void Click(SpeedButton& tool, int c, int r) {
        tool.SetDown(true);
        Click(c, r);
    }
    // The cell is chosen by the hover position alone; the press coordinates are fixed and play no
    // part. Column and row are narrowed to eight bits, so values above 255 would wrap round.
    void Click(int c, int r) {
        form->HoverCol = static_cast<std::uint8_t>(c);
        form->HoverRow = static_cast<std::uint8_t>(r);
        form->Image22.UserPress(MouseButton::Left, 10, 10);
        form->Image22.UserRelease(MouseButton::Left, 10, 10);
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const ShownMessage& m : f->fake.dialogs.Messages)
            texts.push_back(m.Text);
        return texts;
    }
    // Queues one answer for the named dialog. The fill function runs while the dialog is open, and
    // the result is what its modal call returns: 1 accepts, 2 cancels.
    void Answer(const std::string& name, std::function<void(Form&)> fill, int result = 1) {
        f->fake.host.AnswerModal(name, [fill, result](Form& d) {
            fill(d);
            return result;
        });
    }
    const std::string& T(LanguageEntry e) const { return form->Texts[e]; }

    std::unique_ptr<AppFixture> f;
    // Points into the application held by f and is set anew by each Begin.
    TForm1* form = nullptr;
};

TEST_F(FlowchartEditorTest, EveryClickMarksTheProjectAndKeepsAWorkingSnapshot) {
    form->CodeText.Append("void main()");
    form->TraceCodeText.Append("x");
    form->AlgorithmText.Append("DEBUT");
    Put(3, 4, "Fin_org");
    const std::string before = form->ProjectDocument.ToText();
    // This tool draws nothing: the click marks the project as modified and saves the working
    // snapshot, but leaves the document alone and takes no undo step.
    Click(form->SpeedButton28, 3, 4);
    EXPECT_EQ(form->ModifiedFlag, 1);
    EXPECT_EQ(f->File(kWorking), before);
    // Program text generated earlier is dropped by the click, even though no cell has changed.
    EXPECT_EQ(form->CodeText.Count() + form->TraceCodeText.Count() + form->AlgorithmText.Count(),
              0u);
    EXPECT_EQ(form->UndoCounter, 0);
    EXPECT_EQ(form->ProjectDocument.ToText(), before);
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(FlowchartEditorTest, EachToolWritesItsSymbolAndTakesAnUndoStep) {
    struct Case {
        SpeedButton* tool;
        std::string text;
    } cases[] = {
        {&form->SpeedButton4, "D\xe9"
                              "but_orga"},
        {&form->SpeedButton15, "Fin_org"},
        {&form->SpeedButton23, "Fin while"},
        {&form->SpeedButton24, "Orga horizontal"},
        {&form->SpeedButton25, "Orga vertical"},
        {&form->SpeedButton26, "Fin if2"},
        {&form->SpeedButton27, "Bas"},
    };
    int n = 0;
    for (const Case& k : cases) {
        const std::string before = form->ProjectDocument.ToText();
        const int writes = f->fake.files.WriteCount;
        // Each tool gets a free cell of its own in column 9. The first click goes to row 21; n is
        // then 1, so the check below reads row 20 + 1, the same cell.
        Click(*k.tool, 9, 21 + n);
        ++n;
        // One write, although the snapshot ends up under its numbered name: the working file is
        // moved there, not written a second time.
        EXPECT_EQ(f->fake.files.WriteCount, writes + 1) << "the snapshot is written once";
        EXPECT_EQ(Cell(9, 20 + n), k.text);
        EXPECT_EQ(form->UndoCounter, n);
        // Snapshot n holds the document as it was before the n-th change.
        EXPECT_EQ(f->File(Snapshot(n)), before) << k.text;
        EXPECT_FALSE(f->fake.files.Exists(kWorking));
    }
    EXPECT_TRUE(form->SpeedButton27.Down()); // the tool stays pressed
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(FlowchartEditorTest, AnOccupiedCellIsOverwrittenOnlyAfterConfirmation) {
    Put(2, 2, "Fin_org");
    f->fake.dialogs.Answers.push_back(MsgAnswer::Cancel);
    Click(form->SpeedButton4, 2, 2);
    EXPECT_EQ(Cell(2, 2), "Fin_org");
    // Declining the question takes no undo step, unlike cancelling an element dialog later on.
    EXPECT_EQ(form->UndoCounter, 0);
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{T(MsgFlowCellNotFree)});
    EXPECT_EQ(f->fake.dialogs.Messages[0].Buttons, MsgButtons::OkCancel);
    Click(form->SpeedButton4, 2, 2);
    EXPECT_EQ(Cell(2, 2), "D\xe9"
                          "but_orga");
    EXPECT_EQ(form->UndoCounter, 1);
}

TEST_F(FlowchartEditorTest, TheConditionDialogWritesConditionalsAndLoops) {
    auto condition = [](const std::string& display, const std::string& code) {
        // The texts are captured by value because the function runs only when the dialog opens,
        // after the arguments of this call are gone.
        return [=](Form& d) {
            static_cast<TForm4&>(d).Edit1.Text = display;
            static_cast<TForm4&>(d).Edit4.Text = code;
        };
    };
    Answer("TForm4", condition("BP", "((BP))"));
    Click(form->SpeedButton16, 1, 1);
    // Columns count from 1: the symbol name starts in column 1, the displayed condition in column
    // 20 and the C condition in column 100.
    EXPECT_EQ(FieldAt(Cell(1, 1), 1, 7), "If_orga");
    EXPECT_EQ(FieldAt(Cell(1, 1), 20, 2), "BP");
    EXPECT_EQ(FieldAt(Cell(1, 1), 100, 6), "((BP))");

    Answer("TForm4", condition("A", "((A))"));
    Click(form->SpeedButton22, 4, 1);
    // A loop takes two cells of the same column, the head where the click fell and the test just
    // below it.
    EXPECT_EQ(Cell(4, 1), "While0");
    EXPECT_EQ(FieldAt(Cell(4, 2), 1, 6), "While ");
    // On the test cell the loop is rewritten in place.
    f->fake.dialogs.Answers.push_back(MsgAnswer::Ok);
    Answer("TForm4", condition("B", "((B))"));
    Click(form->SpeedButton22, 4, 2);
    EXPECT_EQ(Cell(4, 1), "While0");
    EXPECT_EQ(FieldAt(Cell(4, 2), 20, 1), "B");
    // Had the click on the test cell started a new loop, its own test would now stand here.
    EXPECT_EQ(Cell(4, 3), "");
    // Cancel changes no cell but takes the undo step.
    Answer("TForm4", condition("C", "((C))"), 2);
    Click(form->SpeedButton16, 6, 6);
    EXPECT_EQ(Cell(6, 6), "");
    // Four steps: the conditional, the loop, its rewriting and the cancelled dialog.
    EXPECT_EQ(form->UndoCounter, 4);
    // A loop on the last row has no room for its test.
    const std::string before = form->ProjectDocument.ToText();
    // Row 39 is the last of the page. The refusal comes before the undo step, so the counter stays
    // at 4.
    Click(form->SpeedButton22, 7, 39);
    EXPECT_EQ(form->ProjectDocument.ToText(), before);
    EXPECT_EQ(MessageTexts().back(), T(MsgPlaceImpossible));
    EXPECT_EQ(form->UndoCounter, 4);
}

TEST_F(FlowchartEditorTest, ForGroupsArePlacedEditedAndErasedWhole) {
    // A For group runs down three cells, then takes the cell to the right of the third and the one
    // below that. It needs column c + 1 and row r + 3: column 19 has no right neighbour, and row
    // 37 would need row 40. Row 36 just fits.
    Click(form->SpeedButton36, 19, 3);
    Click(form->SpeedButton36, 3, 37);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>(2, T(MsgPlaceImpossible))));
    EXPECT_EQ(form->UndoCounter, 0);

    Answer("TForm19", [](Form& d) {
        auto& dialog = static_cast<TForm19&>(d);
        EXPECT_EQ(dialog.ComboBox1.Text, "Cliquez ici");
        dialog.SpinEdit1.Value = 1;
        dialog.SpinEdit2.Value = 10;
        dialog.ComboBox1.SetText("i");
        // Runs the dialog's own validation, which builds the record; returning 1 alone would skip
        // it.
        dialog.BitBtn1.UserClick();
    });
    Click(form->SpeedButton36, 3, 36);
    EXPECT_EQ(Cell(3, 36), "For1");
    EXPECT_EQ(Cell(3, 37), "For2");
    EXPECT_EQ(FieldAt(Cell(3, 38), 1, 4), "For3");
    EXPECT_EQ(Cell(4, 38), "For4");
    EXPECT_EQ(Cell(4, 39), "For5"); // on the last row

    // Re-editing reads the record back into the dialog.
    f->fake.dialogs.Answers.push_back(MsgAnswer::Ok);
    Answer(
        "TForm19",
        [](Form& d) {
            auto& dialog = static_cast<TForm19&>(d);
            EXPECT_EQ(dialog.SpinEdit1.Value, 1);
            EXPECT_EQ(dialog.SpinEdit2.Value, 10);
            EXPECT_EQ(dialog.ComboBox1.Text, "i"); // without the blanks of its slot
        },
        2);
    Click(form->SpeedButton36, 3, 36);

    // Any tool on a member: nothing written, the For message.
    f->fake.dialogs.Messages.clear();
    for (auto [c, r] : {std::pair{3, 37}, {3, 38}, {4, 38}, {4, 39}})
        Click(form->SpeedButton15, c, r);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>(4, T(MsgForCellNotFree))));
    // The member still holds its own text, so the group was not broken by the four refused clicks.
    EXPECT_EQ(Cell(3, 37), "For2");

    // Another symbol over the head empties the rest of the group.
    f->fake.dialogs.Answers.push_back(MsgAnswer::Ok);
    // The head is the one cell of the group that another symbol may replace, and only after the
    // question is confirmed.
    Click(form->SpeedButton15, 3, 36);
    EXPECT_EQ(Cell(3, 36), "Fin_org");
    for (auto [c, r] : {std::pair{3, 37}, {3, 38}, {4, 38}, {4, 39}})
        EXPECT_EQ(Cell(c, r), "") << c << " " << r;

    // The eraser on a head takes all five cells.
    Answer("TForm19", [](Form& d) {
        auto& dialog = static_cast<TForm19&>(d);
        dialog.SpinEdit1.Value = 5;
        dialog.SpinEdit2.Value = 0;
        dialog.ComboBox1.SetText("k");
        dialog.BitBtn1.UserClick();
    });
    Click(form->SpeedButton36, 0, 0);
    Click(form->SpeedButton20, 0, 0);
    // The five cells of a group whose head is at column 0, row 0.
    for (FlowCell cell : std::array<FlowCell, 5>{{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 3}}})
        EXPECT_EQ(Cell(cell.Col, cell.Row), "");
}

TEST_F(FlowchartEditorTest, AForRecordWithoutANumberIsReported) {
    Put(5, 5, "For1");
    Put(5, 6, "For2");
    // The x stands in column 10, where the record should hold a number.
    Put(5, 7, PaddedTo("For3     x", 73));
    Put(6, 7, "For4");
    Put(6, 8, "For5");
    f->fake.dialogs.Answers.push_back(MsgAnswer::Ok);
    const std::size_t shown = f->fake.host.ModalLog().size();
    Click(form->SpeedButton36, 5, 5);
    // The first message is the question about the occupied cell, the second the report of the
    // unreadable record.
    ASSERT_EQ(MessageTexts().size(), 2u);
    EXPECT_EQ(MessageTexts()[1], "'x' n'est pas une valeur enti\xe8re valide");
    // The record is read before the dialog is shown, so a bad one stops the click there and the
    // cells stay as they were.
    EXPECT_EQ(f->fake.host.ModalLog().size(), shown); // no dialog
    EXPECT_EQ(Cell(5, 5), "For1");
}

TEST_F(FlowchartEditorTest, ElementDialogsArePresetFromTheCell) {
    std::string action = PaddedTo("Action_orga", 86);
    // The name has exactly the ten characters of its slot, so no blank separates it from the next
    // one. Reading up to a blank would work here by chance, but not once the second slot is
    // filled.
    InsertAtColumn(action, 30, "LED_ROUGE1");
    Put(1, 1, action);
    f->fake.dialogs.Answers.push_back(MsgAnswer::Ok);
    Answer("TForm3", [this](Form& d) {
        // Reloading the lists before the dialog leaves the page drawn.
        EXPECT_EQ(form->Image22.Canvas.Pixel(1, 1), kPageColour);
        auto& a = static_cast<TForm3&>(d);
        EXPECT_EQ(a.ComboBox1.Text, "LED_ROUGE1"); // the whole slot
        a.ComboBox2.SetText("BUZ");
    });
    Click(form->SpeedButton17, 1, 1);
    // Two slots of ten columns: the first keeps its name and the second, from column 40, gets
    // "BUZ" padded with blanks.
    EXPECT_EQ(FieldAt(Cell(1, 1), 30, 20), "LED_ROUGE1BUZ       ");

    std::string calc = PaddedTo("Calcul_orga", 129);
    InsertAtColumn(calc, 30, "a = a + 1 ;");
    Put(2, 2, calc);
    f->fake.dialogs.Answers.push_back(MsgAnswer::Ok);
    Answer(
        "TForm14",
        [](Form& d) {
            auto& c = static_cast<TForm14&>(d);
            // The dialog shows the calculation without its blanks.
            EXPECT_EQ(c.Edit1.Text, "a=a+1;");
            EXPECT_EQ(c.Edit2.Text, "");
        },
        2);
    Click(form->SpeedButton18, 2, 2);
    // Cancelling must leave the original text with its blanks, not the compacted form that the
    // dialog displayed.
    EXPECT_EQ(Cell(2, 2), calc);

    Put(3, 3, "Sous_prog_orga     delay_us(120)  ");
    f->fake.dialogs.Answers.push_back(MsgAnswer::Ok);
    Answer("TForm13", [](Form& d) {
        auto& p = static_cast<TForm13&>(d);
        EXPECT_TRUE(p.RadioButton2.Checked() && p.RadioButton5.Checked());
        // Both the unit and the number are read back from the call text; switching the unit alone
        // then turns delay_us(120) into delay_ms(120).
        EXPECT_EQ(p.SpinEdit1.Value, 120);
        EXPECT_TRUE(p.RadioButton1.Visible);
        p.RadioButton4.SetChecked(true);
    });
    Click(form->SpeedButton21, 3, 3);
    EXPECT_EQ(Cell(3, 3), "Sous_prog_orga     delay_ms(120)  ");

    Put(4, 4, "Texte");
    f->fake.dialogs.Answers.push_back(MsgAnswer::Ok);
    // A text made of nothing but blank lines empties the cell instead of leaving a symbol with no
    // content.
    Answer("TForm17", [](Form& d) { static_cast<TForm17&>(d).Memo1.Lines.Assign({"", "  "}); });
    Click(form->SpeedButton35, 4, 4);
    EXPECT_EQ(Cell(4, 4), "");
    // Four accepted clicks, the cancelled calculation included.
    EXPECT_EQ(form->UndoCounter, 4);
}

TEST_F(FlowchartEditorTest, AJoinNeedsAnOpenConditionalAbove) {
    Click(form->SpeedButton19, 5, 5);
    EXPECT_EQ(Cell(5, 5), "");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{T(MsgNeedConditionalFirst)});
    EXPECT_EQ(form->UndoCounter, 1); // a refusal of the table still takes its step
    Put(5, 1, "If_orga");
    Click(form->SpeedButton19, 5, 5);
    EXPECT_EQ(Cell(5, 5), "Fin if1");
    // The join in row 5 has closed the conditional of row 1, so a second join further down finds
    // none open.
    Click(form->SpeedButton19, 5, 7);
    EXPECT_EQ(Cell(5, 7), "");
    Put(0, 8, "Fin while");
    // A "Bas" symbol is refused in the cell to the right of a "Fin while", even though that cell
    // is free.
    Click(form->SpeedButton27, 1, 8);
    EXPECT_EQ(Cell(1, 8), "");
}

TEST_F(FlowchartEditorTest, TheLinkToolTakesTwoClicks) {
    form->Lien1.Enabled = true;
    form->Lien1.OnClick();
    EXPECT_EQ(form->Label2.Caption, T(PromptLinkStart));
    EXPECT_TRUE(form->SpeedButton37.Down());
    // The first click records the start and takes the undo step, but writes no cell yet.
    Click(2, 5);
    EXPECT_EQ(form->Label2.Caption, T(PromptLinkEnd));
    EXPECT_TRUE(form->SpeedButton38.Down());
    EXPECT_EQ(form->UndoCounter, 1);
    Click(2, 9);
    EXPECT_TRUE(form->SpeedButton28.Down());
    EXPECT_EQ(form->Label2.Caption, "");
    for (int r = 5; r <= 9; ++r)
        EXPECT_EQ(Cell(2, r), "Orga vertical");
    // The second click adds no step of its own, and snapshot 1 dates from before the first, so one
    // undo removes the whole link.
    EXPECT_EQ(form->UndoCounter, 1);
    EXPECT_EQ(f->File(Snapshot(1)).find("Orga"), std::string::npos);

    // Refusals: an occupied start, an occupied end, no free path.
    form->Lien1.OnClick();
    // An occupied start is refused at once, which is why the tool has to be chosen again before
    // the next attempt.
    Click(2, 5);
    form->Lien1.OnClick();
    Click(7, 5);
    Click(2, 6);
    // Blocks the one cell between the start at column 7 and the end at column 9.
    Put(8, 5, "Fin_org");
    form->Lien1.OnClick();
    Click(7, 5);
    Click(9, 5);
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{T(MsgLinkStartNotEmpty), T(MsgLinkEndNotEmpty),
                                        T(MsgLinkUnresolved)}));
    EXPECT_TRUE(form->SpeedButton28.Down());
    // The start cell stays empty when the link fails.
    EXPECT_EQ(Cell(7, 5), "");
    // Step 1 belongs to the link that was drawn; the two accepted starts since then add steps 2
    // and 3, and the occupied start none.
    EXPECT_EQ(form->UndoCounter, 3);
}

TEST_F(FlowchartEditorTest, AnInterruptPageIsEditedOnItsOwnLines) {
    form->PageTabs.Tabs = {"Programme principal", "Timer0"};
    form->PageTabs.TabIndex = 1;
    // The tab and the page number are set together by hand, as no tab change runs here to bring
    // them into line.
    form->CurrentFlowPage = 1;
    const std::string before = form->ProjectDocument.ToText();
    // The last cell of a page of 20 x 40, where an error in the line arithmetic would run into the
    // next page.
    Click(form->SpeedButton15, 19, 39);
    EXPECT_EQ(Cell(19, 39, 1), "Fin_org");
    EXPECT_EQ(Cell(19, 39, 0), "");
    form->ProjectDocument.Set(CellLineIndex(1, 1, 19, 39), "");
    // With that one cell emptied the document equals its earlier text, so the click touched no
    // other line.
    EXPECT_EQ(form->ProjectDocument.ToText(), before);
    // Past the page: nothing written anywhere.
    Click(form->SpeedButton15, 20, 0);
    Click(form->SpeedButton15, 0, 200);
    EXPECT_EQ(form->ProjectDocument.ToText(), before);
}

TEST_F(FlowchartEditorTest, AWorkingSnapshotThatCannotBeWrittenEndsTheClick) {
    f->fake.files.FailWrites.insert(kWorking);
    Click(form->SpeedButton15, 1, 1);
    // Without a working snapshot the change could not be undone, so nothing is drawn.
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(form->UndoCounter, 0);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find("annulZ.anl"), std::string::npos);
    // A numbered snapshot that cannot be written leaves the counter, so that
    // Undo does not reload a stale file of that number.
    f->fake.files.FailWrites = {Snapshot(1)};
    // Replacing the set above lets the working snapshot be written again; only the step to the
    // numbered name fails now. The symbol is still drawn.
    f->fake.files.Files[Snapshot(1)] = "stale";
    Click(form->SpeedButton15, 1, 1);
    EXPECT_EQ(Cell(1, 1), "Fin_org");
    EXPECT_EQ(form->UndoCounter, 0);
}

TEST_F(FlowchartEditorTest, TheRobotBoardDialogsAnswerForTestsAndActions) {
    Begin("PIC", "VESTRA");
    form->ProjectDocument.Set(3, "E INFR3");
    const std::pair<std::size_t, const char*> motors[] = {
        {10, "S MOTE51"}, {11, "S MOTE52"}, {13, "S MOTE61"}, {14, "S MOTE62"}};
    for (const auto& [line, text] : motors)
        form->ProjectDocument.Set(line, text);
    // The lines were set after the project was opened, so the configuration has to be read again
    // before the dialogs can know these names.
    form->LoadFlowchartConfiguration();
    Answer("TForm27", [](Form& d) {
        auto& t = static_cast<TForm27&>(d);
        EXPECT_FALSE(t.RadioButton5.Checked() || t.RadioButton6.Checked());
        t.RadioButton5.UserClick();
        t.BitBtn1.UserClick();
    });
    Click(form->SpeedButton16, 1, 1);
    // The same columns as the ordinary condition dialog: 7 + 12 puts the display text in column
    // 20, and 7 more with 73 blanks puts the C condition in column 100.
    EXPECT_EQ(Cell(1, 1),
              "If_orga" + Blanks(12) + "INFR3=1" + Blanks(73) + "(INFR3==1)" + Blanks(25));
    // The test cell hands its sensor to the next showing.
    Answer("TForm27", [](Form& d) {
        auto& t = static_cast<TForm27&>(d);
        EXPECT_TRUE(t.RadioButton5.Checked());
        t.RadioButton6.UserClick();
        t.BitBtn1.UserClick();
    });
    f->fake.dialogs.Answers.push_back(MsgAnswer::Ok);
    Click(form->SpeedButton16, 1, 1);
    EXPECT_EQ(Cell(1, 1),
              "If_orga" + Blanks(12) + "INFR3=0" + Blanks(73) + "(INFR3==0)" + Blanks(25));
    Answer("TForm27", [](Form& d) {
        auto& t = static_cast<TForm27&>(d);
        t.RadioButton5.UserClick();
        t.BitBtn1.UserClick();
    });
    Click(form->SpeedButton22, 4, 4);
    // The loop takes two cells here as well. Its shorter name is followed by 14 blanks, which
    // keeps the texts in columns 20 and 100.
    EXPECT_EQ(Cell(4, 4), "While0");
    EXPECT_EQ(Cell(4, 5),
              "While" + Blanks(14) + "INFR3=1" + Blanks(73) + "(INFR3==1)" + Blanks(26));

    Answer("TForm28", [](Form& d) {
        auto& m = static_cast<TForm28&>(d);
        m.RadioButton3.UserClick();
        m.RadioButton18.UserClick();
        m.RadioButton19.UserClick();
        m.BitBtn1.UserClick();
    });
    Click(form->SpeedButton17, 2, 2);
    // Four slots of ten columns from column 30 on, each name and value of eight characters
    // followed by two blanks.
    EXPECT_EQ(Cell(2, 2), "Action_orga" + Blanks(18) + "MOTE51=0" + Blanks(2) + "MOTE52=0" +
                              Blanks(2) + "MOTE61=1" + Blanks(2) + "MOTE62=0" + Blanks(51));
    Answer(
        "TForm28",
        [](Form& d) {
            auto& m = static_cast<TForm28&>(d);
            // The buttons are set again from the text of the cell, so an action can be reopened
            // without losing its choices.
            EXPECT_TRUE(m.RadioButton3.Checked() && m.RadioButton18.Checked() &&
                        m.RadioButton19.Checked());
        },
        2);
    f->fake.dialogs.Answers.push_back(MsgAnswer::Ok);
    Click(form->SpeedButton17, 2, 2);
    EXPECT_EQ(Cell(2, 2), "Action_orga" + Blanks(18) + "MOTE51=0" + Blanks(2) + "MOTE52=0" +
                              Blanks(2) + "MOTE61=1" + Blanks(2) + "MOTE62=0" + Blanks(51));
    // Five steps: the conditional, its change, the loop, the action and the cancelled reopening.
    EXPECT_EQ(form->UndoCounter, 5);
    Answer("TForm13", [](Form& d) {
        auto& p = static_cast<TForm13&>(d);
        // For this board the dialog offers just the millisecond delay, already selected; the
        // choices for other calls and for microseconds are hidden.
        EXPECT_FALSE(p.RadioButton1.Visible || p.ComboBox1.Visible || p.RadioButton5.Visible);
        EXPECT_TRUE(p.RadioButton2.Checked() && p.RadioButton4.Checked());
        p.SpinEdit1.Value = 500;
    });
    Click(form->SpeedButton21, 3, 3);
    EXPECT_EQ(Cell(3, 3), "Sous_prog_orga     delay_ms(500)  ");
}

} // namespace
} // namespace quorvel
