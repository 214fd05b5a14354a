/*
 * Drives the main form's Proprits1 command and its copy commands against fake files, dialogs,
 * clipboard and modal host. The fixture opens a flowchart project from a fake file, then clears
 * the traces of opening, so that a test sees only what its own command did. A test writes cell
 * text straight into ProjectDocument, sets the hover or selection fields that the mouse would set,
 * and clicks. Dialogs are answered by callbacks queued beforehand with AnswerModal, which must be
 * in place before the click. The clipboard tests share the fixture through an alias.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/flowchart_cells.h"
#include "editor/page_style.h"

namespace quorvel {
namespace {

class PropertiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = &f.Start();
        LineBuffer doc;
        ResetProjectDocument(doc);
        doc.Set(0, "O ATmega16");
        doc.Set(45, PaddedTo("", 199) + "*");
        f.fake.files.Files["/w/p.gro"] = doc.ToText();
        f.fake.dialogs.FileChoices.push_back("/w/p.gro");
        form->Ouvrir1Click();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // project that did not open as a flowchart (kind 2).
        ASSERT_EQ(form->ProjectKind, 2);
        // Cleared after opening, so that a later 1 in ModifiedFlag or a message in the list can
        // only come from the command under test.
        form->ModifiedFlag = 0;
        form->UndoCounter = 0;
        f.fake.dialogs.Messages.clear();
    }
    std::string Cell(int c, int r, int page = 0) const {
        return form->ProjectDocument.Get(CellLineIndex(page, 1, c, r));
    }
    void Put(int c, int r, const std::string& text, int page = 0) {
        form->ProjectDocument.Set(CellLineIndex(page, 1, c, r), text);
    }
    // The command takes its cell from the hover fields, not from arguments, so they must be set
    // before the click.
    void Properties(int c, int r) {
        form->HoverCol = static_cast<std::uint8_t>(c);
        form->HoverRow = static_cast<std::uint8_t>(r);
        form->Proprits1.UserClick();
    }
    // Counts the showings of one dialog by name. The log also holds the splash window from
    // startup, so its plain size would not do.
    std::size_t Shown(const std::string& name) const {
        const auto& log = f.fake.host.ModalLog();
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), name));
    }
    // Sets the tab and the current page by hand to page 1, the same page that Put and Cell reach
    // with page = 1.
    void ShowInterruptPage() {
        form->PageTabs.Tabs = {"Programme principal", "Timer0"};
        form->PageTabs.TabIndex = 1;
        form->CurrentFlowPage = 1;
    }

    AppFixture f{"AVR", "Normal"};
    TForm1* form = nullptr;
};

TEST_F(PropertiesTest, AnEmptyCellHasNothingToDefineAndGroupMembersNothingAtAll) {
    Properties(2, 2);
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.fake.dialogs.Messages[0].Text, form->Texts[MsgNothingToDefine]);

    f.fake.dialogs.Messages.clear();
    // Startup has already logged a showing, so the test compares against this count instead of
    // zero.
    const std::size_t shown = f.fake.host.ModalLog().size();
    for (const char* cell : {"For2", "For4", "For5", "While0", "Fin_org"}) {
        Put(3, 3, cell);
        Properties(3, 3);
    }
    // For3 is the group member that carries the loop's values, hence the padded text. Even so it
    // opens nothing: the dialog is reached from the head, For1.
    Put(3, 3, PaddedTo("For3         1         9 i", 73));
    Properties(3, 3);
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
    EXPECT_EQ(f.fake.host.ModalLog().size(), shown);
}

// The head at (5, 5) holds no values itself. They come from For3 two rows below, which is why the
// dialog opens with 1, 10 and i, and the new end value is written back there.
TEST_F(PropertiesTest, AForHeadReopensItsDialogAndRewritesTheGroup) {
    Put(5, 5, "For1");
    Put(5, 6, "For2");
    Put(5, 7, PaddedTo("For3     1         10        i", 73));
    Put(6, 7, "For4");
    Put(6, 8, "For5");
    f.fake.host.AnswerModal("TForm19", [](Form& d) {
        auto& dialog = static_cast<TForm19&>(d);
        EXPECT_EQ(dialog.SpinEdit1.Value, 1);
        EXPECT_EQ(dialog.SpinEdit2.Value, 10);
        EXPECT_EQ(WithoutBlanks(dialog.ComboBox1.Text), "i");
        dialog.SpinEdit2.Value = 20;
        dialog.BitBtn1.UserClick();
        return 1;
    });
    Properties(5, 5);
    EXPECT_EQ(Shown("TForm19"), 1u);
    EXPECT_EQ(Cell(5, 5), "For1");
    // Columns count from 1: in the For3 text above, "10" begins at the 20th character, and its
    // replacement "20" is read from the same ten-character field.
    EXPECT_EQ(WithoutBlanks(FieldAt(Cell(5, 7), 20, 10)), "20");
    EXPECT_TRUE(f.fake.dialogs.Messages.empty()); // no occupied-cell question
}

TEST_F(PropertiesTest, TheStartSymbolOpensTheConfigurationOnTheMainPageOnly) {
    Put(0, 0, std::string(kBeginMarker));
    f.fake.host.AnswerModal("TForm2", [](Form&) { return 2; });
    Properties(0, 0);
    EXPECT_EQ(Shown("TForm2"), 1u);

    // The same marker in the same cell of an interrupt page must do nothing, so the count of
    // TForm2 showings stays at 1 and no message appears.
    ShowInterruptPage();
    Put(0, 0, std::string(kBeginMarker), 1);
    Properties(0, 0);
    EXPECT_EQ(Shown("TForm2"), 1u);
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
}

TEST_F(PropertiesTest, ALoopTestIsRewrittenInPlaceUnderItsJunction) {
    Put(4, 1, "While0");
    Put(4, 2, LoopTestText("A", "((A))"));
    f.fake.host.AnswerModal("TForm4", [](Form& d) {
        static_cast<TForm4&>(d).Edit1.Text = "B";
        static_cast<TForm4&>(d).Edit4.Text = "((B))";
        return 1;
    });
    Properties(4, 2);
    EXPECT_EQ(Cell(4, 1), "While0");
    // The condition starts at column 20 (5 + 14 characters before it) and the second text at
    // column 100 (20 + 79 before it). With the 20 closing blanks the cell is 124 characters long.
    EXPECT_EQ(Cell(4, 2), "While" + Blanks(14) + "B" + Blanks(79) + "((B))" + Blanks(20));
    // The cell below stays empty: the rewrite touches the test cell alone and lays down no further
    // symbols.
    EXPECT_EQ(Cell(4, 3), "");
}

TEST_F(PropertiesTest, AConfirmedChangeMarksTheProjectAndCancelLeavesAllAsItWas) {
    std::string action = PaddedTo("Action_orga", 86);
    InsertAtColumn(action, 30, "LED");
    Put(1, 1, action);
    // The copy on page 1 sits one row lower than the one on page 0, so a mix-up of pages would
    // show as a change in the wrong cell.
    Put(1, 2, action, 1);
    // Stands for a generated program. It must survive a cancelled dialog and be dropped after a
    // confirmed change, since it would no longer match the chart.
    form->CodeText.Append("void main()");

    // Cancel: the cell, the mark and the generated texts stay.
    f.fake.host.AnswerModal("TForm3", [](Form& d) {
        static_cast<TForm3&>(d).ComboBox2.SetText("X");
        return 2;
    });
    Properties(1, 1);
    EXPECT_EQ(Cell(1, 1), action);
    EXPECT_EQ(form->ModifiedFlag, 0);
    EXPECT_EQ(form->CodeText.Get(0), "void main()");

    // OK: the change is offered for saving, without an undo step.
    f.fake.host.AnswerModal("TForm3", [](Form& d) {
        auto& a = static_cast<TForm3&>(d);
        EXPECT_EQ(WithoutBlanks(a.ComboBox1.Text), "LED");
        a.ComboBox2.SetText("BUZ");
        return 1;
    });
    Properties(1, 1);
    EXPECT_EQ(WithoutBlanks(FieldAt(Cell(1, 1), 40, 10)), "BUZ");
    EXPECT_EQ(form->ModifiedFlag, 1);
    EXPECT_EQ(form->UndoCounter, 0);
    EXPECT_EQ(form->CodeText.Count(), 0u);

    // On an interrupt page the cell of that page is read and written.
    ShowInterruptPage();
    f.fake.host.AnswerModal("TForm3", [](Form& d) {
        static_cast<TForm3&>(d).ComboBox2.SetText("X");
        return 1;
    });
    Properties(1, 2);
    EXPECT_EQ(WithoutBlanks(FieldAt(Cell(1, 2, 1), 40, 10)), "X");
    // Row 1 of that page was never filled, so text here would mean the write missed the hovered
    // row.
    EXPECT_EQ(Cell(1, 1, 1), "");

    // Closing the project offers the changes for saving.
    const std::size_t requests = f.fake.dialogs.FileRequests.size();
    form->Fermer1Click();
    EXPECT_EQ(f.fake.dialogs.FileRequests.size(), requests + 1);
}

// Builds its own application because PropertiesTest opens a flowchart, while this needs a Grafcet
// document (kind 1). A filled Grafcet cell gives neither a message nor a dialog.
TEST(PropertiesOnGrafcet, OnlyAnEmptyCellIsReported) {
    AppFixture f("AVR", "Normal");
    TForm1& form = f.Start();
    ResetProjectDocument(form.ProjectDocument);
    form.ProjectKind = 1;
    f.fake.dialogs.Messages.clear();
    form.HoverCol = 2;
    form.HoverRow = 3;
    form.Proprits1.UserClick();
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.fake.dialogs.Messages[0].Text, form.Texts[MsgNothingToDefine]);
    const std::size_t shown = f.fake.host.ModalLog().size();
    form.ProjectDocument.Set(50 + 40 * 2 + 3, "Etape");
    form.Proprits1.UserClick();
    EXPECT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.fake.host.ModalLog().size(), shown);
}

using ClipboardCopyTest = PropertiesTest;

TEST_F(ClipboardCopyTest, AFlowchartBlockIsCopiedAsAPictureOnWhite) {
    Put(1, 2, "Fin_org");
    const int w = form->FlowCellWidth, h = form->FlowCellHeight;
    // The band drawn from the lower right corner up to the left.
    form->AnchorX = 2 * w + 3;
    form->AnchorY = 4 * h + 1;
    form->SelectionEndCol = 1;
    form->SelectionEndRow = 2;
    form->Copiervers1.Enabled = true; // as a rubber band leaves it
    form->Copiervers1.UserClick();
    ASSERT_EQ(f.fake.clipboard.Puts.size(), 1u);
    const auto* picture = std::get_if<TCanvas>(&f.fake.clipboard.Puts[0]);
    ASSERT_NE(picture, nullptr);
    // The anchor falls in column 2, row 4 and the end is column 1, row 2. Both ends count, giving
    // 2 columns by 3 rows whichever corner the band started from.
    EXPECT_EQ(picture->Width(), 2 * w);
    EXPECT_EQ(picture->Height(), 3 * h);
    const std::vector<TColor> pixels = picture->Colours();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kPageColour), 0);
    EXPECT_GT(std::count(pixels.begin(), pixels.end(), clBlack), 0);
    EXPECT_EQ(form->Image39.Canvas.Colours(), pixels);

    // The same band over an empty block: white but for a few grid points.
    form->AnchorX += 5 * w;
    // The anchor is now in column 7 and the rows are unchanged, so the block is again 2 by 3
    // cells, this time without symbols.
    form->SelectionEndCol = 6;
    form->Copiespciale1Click();
    ASSERT_EQ(f.fake.clipboard.Puts.size(), 2u);
    const std::vector<TColor> empty = std::get<TCanvas>(f.fake.clipboard.Puts[1]).Colours();
    EXPECT_EQ(std::count(empty.begin(), empty.end(), kPageColour), 0);
    EXPECT_LE(std::count_if(empty.begin(), empty.end(), [](TColor c) { return c != clWhite; }), 6);
}

// Copier1Click stores the one-cell block (0, 0). The picture copy then runs over a larger band,
// columns 5 to 7 and rows 0 to 3, and must not replace the stored extent, or the paste would
// spread beyond (10, 10).
TEST_F(ClipboardCopyTest, TheCopyKeepsTheBlockOfTheLastCopyForPasting) {
    Put(0, 0, "Fin_org");
    form->AnchorX = form->AnchorY = 1;
    form->SelectionEndCol = form->SelectionEndRow = 0;
    form->Copier1Click();
    form->AnchorX = 5 * form->FlowCellWidth;
    form->SelectionEndCol = 7;
    form->SelectionEndRow = 3;
    form->Copiespciale1Click();
    EXPECT_EQ(form->SelectionRight, 0);
    EXPECT_EQ(form->SelectionBottom, 0);
    form->HoverCol = 10;
    form->HoverRow = 10;
    form->Coller1Click();
    EXPECT_EQ(Cell(10, 10), "Fin_org");
    EXPECT_EQ(Cell(11, 10), "");
}

TEST_F(ClipboardCopyTest, TheTextTabsCopyTheirWholeText) {
    form->CodeText.Append("void main()");
    form->CodeText.Append("{ }");
    // The literal is split because B is a hex digit and would otherwise be read as part of the
    // \xc9 escape.
    form->AlgorithmText.Append("D\xc9"
                               "BUT");
    const auto& tabs = form->PageTabs.Tabs;
    for (auto [caption, expected] :
         {std::pair{std::string("Programme C"), std::string("void main()\n{ }")},
          std::pair{std::string("Algorithme"), std::string("D\xc9"
                                                           "BUT")}}) {
        auto at = std::find(tabs.begin(), tabs.end(), caption);
        ASSERT_NE(at, tabs.end()) << caption;
        form->PageTabs.TabIndex = static_cast<int>(at - tabs.begin());
        form->Edition1.UserClick(); // opening the menu enables the command
        form->Copiespciale1.UserClick();
        ASSERT_FALSE(f.fake.clipboard.Puts.empty());
        // std::get throws if the entry is a picture, so this also checks that a text tab puts text
        // on the clipboard. Lines are joined by a single newline, with none after the last.
        EXPECT_EQ(std::get<std::string>(f.fake.clipboard.Puts.back()), expected);
    }
    EXPECT_EQ(f.fake.clipboard.Puts.size(), 2u);
}

} // namespace
} // namespace quorvel
