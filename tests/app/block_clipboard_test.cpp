/*
 * Tests cutting, copying, pasting, deleting and undoing blocks of cells in the main window, on the
 * headless host with files in memory. Each test opens a project through the File > Open handler,
 * sets the selection and the hovered cell directly in the form's fields, then triggers menu items
 * and compares the project document with the expected cells. Undo is checked through the form's
 * counter and the numbered snapshot files, which have to agree with each other.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "document/columns.h"
#include "document/configuration_lines.h"
#include "editor/cell_texts.h"

namespace quorvel {
namespace {

// Select multiplies cell numbers by these sizes to get pixels, so they have to match the cell
// sizes the form uses at the fixture's default screen of 1024 x 768.
constexpr int G = 49;         // Grafcet cell on a 1024-pixel screen
constexpr int W = 98, H = 73; // flowchart cell

class BlockClipboardAppTest : public ::testing::Test {
  protected:
    void SetUp() override { form = &f.Start(); }

    void Open(const std::string& header,
              const std::vector<std::pair<std::size_t, std::string>>& lines,
              const std::string& path = "/w/p.gro") {
        LineBuffer doc;
        ResetProjectDocument(doc);
        doc.Set(0, header);
        for (const auto& [index, text] : lines)
            doc.Set(index, text);
        f.fake.files.Files[path] = doc.ToText();
        // The file and the dialog's answer have to be in place before the click, which asks for
        // the file name.
        f.fake.dialogs.FileChoices.push_back(path);
        form->Ouvrir1Click();
    }
    void OpenFlowchartWithInt1(const std::vector<std::pair<std::size_t, std::string>>& cells) {
        // The flags are marks at fixed columns of one line, so it is padded first. The mark for
        // peripheral entry 2 gives the project its INT1 tab, whose cells the tests address as flow
        // page 3.
        std::string flags = PaddedTo("", 210);
        InsertAtColumn(flags, PeripheralFields()[2].FlagColumn, "*");
        InsertAtColumn(flags, kPageFormatColumn, "*"); // pages of 20 x 40
        std::vector<std::pair<std::size_t, std::string>> lines = {{PeripheralFlagsLine, flags}};
        lines.insert(lines.end(), cells.begin(), cells.end());
        Open("O ATmega8535", lines);
        ASSERT_EQ(form->ProjectKind, 2);
        ASSERT_EQ(form->PageFormatFactor, 1);
    }

    // The rubber band from cell (c1, r1) to (c2, r2).
    void Select(int c1, int r1, int c2, int r2) {
        // The anchor is kept in pixels but the far corner in cells. Grafcet cell (2, 1) gives the
        // anchor (101, 52), three pixels inside the cell's top-left corner.
        const int w = form->ProjectKind == 1 ? G : W, h = form->ProjectKind == 1 ? G : H;
        form->AnchorX = c1 * w + 3;
        form->AnchorY = r1 * h + 3;
        form->SelectionEndCol = static_cast<std::uint8_t>(c2);
        form->SelectionEndRow = static_cast<std::uint8_t>(r2);
        form->SelectionFrozen = 1;
        for (MenuItem* item : {&form->Couper1, &form->Copier1, &form->Supprimer1, &form->Couper2,
                               &form->Copier2, &form->Supprimer3})
            item->Enabled = true;
    }
    // Sets the cell a paste goes to, in place of a mouse move over the page.
    void Hover(int c, int r) {
        form->HoverCol = static_cast<std::uint8_t>(c);
        form->HoverRow = static_cast<std::uint8_t>(r);
    }
    // Builds the text of a step cell 81 columns wide, with the number at column 20 and the action
    // at column 30.
    static std::string Step(int number, const std::string& action) {
        std::string text = PaddedTo("Etape*", 81);
        InsertAtColumn(text, 20, std::to_string(number));
        InsertAtColumn(text, 30, action);
        return text;
    }
    std::string Grafcet(int c, int r) { return form->ProjectDocument.Get(GrafcetCellLine(c, r)); }
    // Reads with page format factor 1, so it suits only projects in the format that
    // OpenFlowchartWithInt1 sets up and asserts.
    std::string Flow(int page, int c, int r) {
        return FlowCellText(form->ProjectDocument, page, 1, c, r);
    }
    std::string Snapshot(int n) { return f.File(UndoSnapshotPath(kFolder, n)); }

    AppFixture f;
    TForm1* form = nullptr;
};

TEST_F(BlockClipboardAppTest, MovingAGrafcetBlockKeepsItsStepNumbersAndCanBeUndone) {
    Open("G ATmega8535", {{GrafcetCellLine(2, 1), Step(4, "LED")},
                          {GrafcetCellLine(2, 2), PaddedTo("Transition*", 133)}});
    const std::string before = form->ProjectDocument.ToText();
    // Gives the code text some content, so that the check after the cut can show that changing the
    // diagram clears it.
    form->CodeText.Append("void main()");
    Select(2, 1, 2, 2);
    form->Couper1.UserClick();
    EXPECT_EQ(Grafcet(2, 1), "");
    EXPECT_TRUE(form->CodeText.Get(0).empty());
    EXPECT_TRUE(form->Coller1.Enabled && form->Coller2.Enabled);
    EXPECT_EQ(form->ModifiedFlag, 1);
    Hover(6, 10);
    form->Coller2.UserClick();
    EXPECT_EQ(StepNumberShown(Grafcet(6, 10)), "4 ");
    EXPECT_EQ(Grafcet(6, 11), PaddedTo("Transition*", 133));
    // The highest number on the page is 4, so the next is 5.
    EXPECT_EQ(form->NextStepNumber, 5); // the repaint counted the steps again
    EXPECT_FALSE(form->Coller1.Enabled || form->Coller2.Enabled);
    EXPECT_EQ(form->SelectionFrozen, 0);
    EXPECT_EQ(form->UndoCounter, 1);
    // The snapshot holds the project as it was before the cut, not between cut and paste, so a
    // single undo takes back the whole move.
    EXPECT_EQ(Snapshot(1), before);

    // One paste per cut: the item is disabled.
    Hover(12, 20);
    form->Coller1.UserClick();
    EXPECT_EQ(Grafcet(12, 20), "");

    // The timer handler is called by hand; after it the undo item follows the counter, enabled at
    // 1 here and disabled at 0 below.
    form->Timer1Timer();
    ASSERT_TRUE(form->Annuler1.Enabled);
    form->Annuler1.UserClick();
    EXPECT_EQ(form->ProjectDocument.ToText(), before);
    EXPECT_EQ(form->UndoCounter, 0);
    form->Timer1Timer();
    EXPECT_FALSE(form->Annuler1.Enabled);
}

TEST_F(BlockClipboardAppTest, CopiedGrafcetStepsAreRenumberedFromTheNextStepNumber) {
    Open("G ATmega8535", {{GrafcetCellLine(0, 0), Step(7, "A")},
                          {GrafcetCellLine(0, 2), Step(3, "B")},
                          {GrafcetCellLine(1, 0), Step(9, "C")}});
    // One more than the highest number present, 9, wherever that step stands.
    ASSERT_EQ(form->NextStepNumber, 10);
    Select(1, 2, 0, 0); // dragged up and to the left: the corners are put in order
    form->Copier1.UserClick();
    EXPECT_EQ(form->SelectionLeft, 0);
    EXPECT_EQ(form->SelectionBottom, 2);
    EXPECT_EQ(Grafcet(0, 0), Step(7, "A"));
    Hover(10, 10);
    form->Coller1.UserClick();
    // New numbers run down each column and then to the next column, whatever the old numbers were:
    // 7 at (0, 0) becomes 10, 3 at (0, 2) becomes 11 and 9 at (1, 0) becomes 12.
    EXPECT_EQ(StepNumberShown(Grafcet(10, 10)), "10");
    EXPECT_EQ(StepActionShown(Grafcet(10, 10), 1), "A     ");
    EXPECT_EQ(StepNumberShown(Grafcet(10, 12)), "11");
    EXPECT_EQ(StepNumberShown(Grafcet(11, 10)), "12");
    EXPECT_EQ(form->NextStepNumber, 13);
}

TEST_F(BlockClipboardAppTest, AFlowchartBlockCopiedOnTheMainPageLandsOnTheShownInterruptPage) {
    OpenFlowchartWithInt1({{CellLineIndex(0, 1, 3, 4), "While0"},
                           {CellLineIndex(0, 1, 3, 5), "While  x<3"},
                           {CellLineIndex(0, 1, 4, 5), "Calcul y"}});
    ASSERT_EQ(form->PageTabs.Tabs.size(), 4u); // main, INT1, C, algorithm
    // Only row 5 is selected, yet the "While0" cell above it is expected in the paste too. With
    // the hover at (0, 1), cell (3, 5) lands on (0, 1), (4, 5) on (1, 1) and the cell above, (3,
    // 4), on (0, 0).
    Select(3, 5, 4, 5);
    form->Copier1.UserClick();
    form->PageTabs.UserSelect(1);
    EXPECT_EQ(form->CurrentFlowPage, 3);
    Hover(0, 1);
    form->Coller1.UserClick();
    EXPECT_EQ(Flow(3, 0, 0), "While0");
    EXPECT_EQ(Flow(3, 0, 1), "While  x<3");
    EXPECT_EQ(Flow(3, 1, 1), "Calcul y");
    EXPECT_EQ(Flow(0, 3, 5), "While  x<3") << "a copy leaves the main page alone";

    // Back on the main page the editors write there again.
    form->PageTabs.UserSelect(0);
    EXPECT_EQ(form->CurrentFlowPage, 0);
    Select(4, 5, 4, 5);
    form->Supprimer1.UserClick();
    EXPECT_EQ(Flow(0, 4, 5), "");
    // The same text on page 3 has to survive, which shows that the deletion followed the selected
    // tab.
    EXPECT_EQ(Flow(3, 1, 1), "Calcul y");
}

TEST_F(BlockClipboardAppTest,
       CopyThenDeleteThenPastePastesTheCornerCellOfTheDocumentBeforeTheDeletion) {
    OpenFlowchartWithInt1({{CellLineIndex(0, 1, 0, 0), "Debut"},
                           {CellLineIndex(0, 1, 2, 2), "Calcul a"},
                           {CellLineIndex(0, 1, 2, 3), "Calcul b"}});
    Select(2, 2, 2, 3);
    form->Copier1.UserClick();
    EXPECT_FALSE(form->Supprimer1.Enabled) << "the repaint ends the selection";
    // The selection is made again because the copy has ended the first one, and the delete needs
    // both the corners and the enabled item.
    Select(2, 2, 2, 3);
    form->Supprimer1.UserClick();
    EXPECT_EQ(Flow(0, 2, 2), "");
    EXPECT_EQ(Flow(0, 2, 3), "");
    EXPECT_TRUE(form->Coller1.Enabled);
    Hover(5, 5);
    form->Coller1.UserClick();
    // The expected text comes from cell (0, 0), not from the copied cell (2, 2), and one cell is
    // pasted although two were copied. "Debut" is placed in that corner so that the test can tell
    // the two apart.
    EXPECT_EQ(Flow(0, 5, 5), "Debut");
    EXPECT_EQ(Flow(0, 5, 6), "");
}

TEST_F(BlockClipboardAppTest, UndoAfterADeleteBringsBackTheDeletedBlockOnly) {
    OpenFlowchartWithInt1({{CellLineIndex(0, 1, 2, 2), "Calcul a"}});
    const std::string before = form->ProjectDocument.ToText();
    Select(2, 2, 2, 2);
    form->Supprimer3.UserClick();
    EXPECT_EQ(Flow(0, 2, 2), "");
    // A delete takes its own snapshot, so one undo is enough to restore the document.
    EXPECT_EQ(form->UndoCounter, 1);
    EXPECT_TRUE(form->Annuler1.Enabled);
    form->Annuler1Click();
    EXPECT_EQ(form->ProjectDocument.ToText(), before);
}

TEST_F(BlockClipboardAppTest, UndoWalksTheNumberedSnapshotsDownAndAMissingOneChangesNothing) {
    Open("G ATmega8535", {});
    for (int n = 1; n <= 3; ++n) {
        LineBuffer snapshot = form->ProjectDocument;
        // Each snapshot differs from the open project by a single step in row n, so the cell
        // checked after each undo tells which file was loaded.
        snapshot.Set(GrafcetCellLine(0, n), Step(n, "S" + std::to_string(n)));
        f.fake.files.Files[UndoSnapshotPath(kFolder, n)] = snapshot.ToText();
    }
    // Set directly, since the snapshots were written by the test and not by edits.
    form->UndoCounter = 3;
    for (int n = 3; n >= 1; --n) {
        form->Annuler1Click();
        // The shown number is two characters wide, hence the blank after a single digit.
        EXPECT_EQ(StepNumberShown(Grafcet(0, n)), std::to_string(n) + " ") << n;
        EXPECT_EQ(form->UndoCounter, n - 1);
    }
    form->Timer1Timer();
    EXPECT_FALSE(form->Annuler1.Enabled);

    // The counter will point at snapshot 2 while its file is gone. The undo then has to report the
    // file by name and keep both the document and the counter.
    f.fake.files.Files.erase(UndoSnapshotPath(kFolder, 2));
    form->UndoCounter = 2;
    form->CodeText.Append("x");
    const std::string shown = form->ProjectDocument.ToText();
    f.fake.dialogs.Messages.clear();
    form->Annuler1Click();
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_NE(f.fake.dialogs.Messages[0].Text.find("annul2.anl"), std::string::npos);
    EXPECT_EQ(form->ProjectDocument.ToText(), shown);
    EXPECT_EQ(form->UndoCounter, 2);
    // The code text is cleared even though the undo itself failed.
    EXPECT_TRUE(form->CodeText.Get(0).empty());

    // A cut-short snapshot would lose the end of the project; the message
    // says so in the language of the interface.
    f.fake.files.Files[UndoSnapshotPath(kFolder, 2)] = "G ATmega8535\r\n";
    const std::string path = UndoSnapshotPath(kFolder, 2);
    // Pairs each language setter with its full message. The accented letters are single
    // Windows-1252 bytes, the encoding the core uses for its text.
    const std::pair<void (TForm1::*)(), std::string> languages[] = {
        {&TForm1::SetLanguageFrench, "Impossible de lire le fichier \"" + path +
                                         "\" : la copie d'annulation est incompl\xe8te, plus "
                                         "courte que le projet"},
        {&TForm1::SetLanguageEnglish,
         "Cannot read the file \"" + path +
             "\": the undo copy is incomplete, shorter than the project"},
        {&TForm1::SetLanguageSpanish, "No se puede leer el archivo \"" + path +
                                          "\": la copia para anular est\xe1 incompleta, m\xe1s "
                                          "corta que el proyecto"}};
    // A refused undo leaves the document and the counter alone, so every language starts from the
    // same state.
    for (const auto& [setLanguage, message] : languages) {
        (form->*setLanguage)();
        f.fake.dialogs.Messages.clear();
        form->Annuler1Click();
        ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
        EXPECT_EQ(f.fake.dialogs.Messages[0].Text, message);
        EXPECT_EQ(form->ProjectDocument.ToText(), shown);
        EXPECT_EQ(form->UndoCounter, 2);
    }
}

TEST_F(BlockClipboardAppTest, OpeningAnotherProjectEndsTheClipboardAndTheUndoChain) {
    Open("G ATmega8535", {{GrafcetCellLine(0, 0), Step(1, "A")}});
    Select(0, 0, 0, 0);
    form->Copier1.UserClick();
    Hover(3, 3);
    form->Coller1.UserClick();
    // The second copy fills the clipboard again, so that a block to paste and an undo step both
    // exist when the other project is opened.
    Select(0, 0, 0, 0);
    form->Copier1.UserClick();
    ASSERT_EQ(form->UndoCounter, 1);
    f.fake.dialogs.Answers.push_back(MsgAnswer::Cancel); // no save of the changed project
    Open("G ATmega8535", {}, "/w/other.gro");
    EXPECT_EQ(form->UndoCounter, 0);
    // The snapshot file has to go as well as the counter, or a copy of the earlier project would
    // remain under number 1.
    EXPECT_FALSE(f.fake.files.Exists(UndoSnapshotPath(kFolder, 1)));
    EXPECT_FALSE(form->Coller1.Enabled || form->Coller2.Enabled);
}

TEST_F(BlockClipboardAppTest, ASnapshotThatCannotBeWrittenIsReportedAndTheMovedBlockIsNotLost) {
    Open("G ATmega8535", {{GrafcetCellLine(2, 1), Step(4, "LED")}});
    // Makes the write of the first undo snapshot fail. By the time of the paste the block has
    // already left the document, so giving up the paste would lose it.
    f.fake.files.FailWrites.insert(UndoSnapshotPath(kFolder, 1));
    Select(2, 1, 2, 1);
    form->Couper1Click();
    Hover(5, 5);
    // Cleared after the cut, so that the single message counted below comes from the paste.
    f.fake.dialogs.Messages.clear();
    form->Coller1Click();
    EXPECT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_EQ(StepNumberShown(Grafcet(5, 5)), "4 ");
    // No snapshot was written, so the counter must not offer an undo step.
    EXPECT_EQ(form->UndoCounter, 0);
}

TEST_F(BlockClipboardAppTest, TheTabChangeFollowsTheTabsRoleForPrintPaletteAndPage) {
    OpenFlowchartWithInt1({});
    // The tabs are main, INT1, C and algorithm, numbered from 0. On an empty text there is nothing
    // to print, and the drawing palette is hidden, while SpeedButton6 stays visible.
    form->PageTabs.UserSelect(2); // the C text, empty
    EXPECT_FALSE(form->ImprimerSchmatisation1.Enabled);
    EXPECT_FALSE(form->SpeedButton4.Visible || form->SpeedButton20.Visible ||
                 form->SpeedButton28.Visible || form->Label1.Visible);
    EXPECT_TRUE(form->SpeedButton6.Visible);
    // Gives the algorithm tab some text, which makes printing available there.
    form->AlgorithmText.Append("DEBUT");
    form->PageTabs.UserSelect(3);
    EXPECT_TRUE(form->ImprimerSchmatisation1.Enabled);
    form->PageTabs.UserSelect(1);
    EXPECT_TRUE(form->ImprimerSchmatisation1.Enabled);
    EXPECT_TRUE(form->SpeedButton4.Visible && form->Label1.Visible);
    // Back on a diagram tab, the page image replaces the text memo and the palette returns.
    EXPECT_TRUE(form->ScrollBox2.Visible && form->Image22.Visible && !form->Memo1.Visible);
    EXPECT_EQ(form->CurrentFlowPage, 3);
}

} // namespace
} // namespace quorvel
