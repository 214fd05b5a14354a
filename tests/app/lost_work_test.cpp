// What the user has drawn or typed survives every command: selections that
// end when their block is gone, drops that would leave the page, reloaded
// dialogs, the project kind's undo chain and the modified flag.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "document/columns.h"
#include "document/configuration_lines.h"
#include "editor/cell_texts.h"
#include "editor/element_messages.h"
#include "editor/grafcet_cells.h"

namespace quorvel {
namespace {

// With 49-pixel cells, column c of the Grafcet page spans pixels 49c to 49c + 48; the drags below
// are worked out from that.
constexpr int G = 49;         // Grafcet cells of a 1024-pixel screen
constexpr int W = 98, H = 73; // flowchart cells

// "Etape*" with number n and the actions at 30 and 40, as the step tool
// writes it.
std::string Step(int n, const std::string& a1 = "A", const std::string& a2 = "") {
    std::string text = PaddedTo("Etape*", 81);
    InsertAtColumn(text, 20, std::to_string(n));
    InsertAtColumn(text, 30, a1);
    InsertAtColumn(text, 40, a2);
    return text;
}

// One started application with its fake files and dialogs. The loops below build a new Session for
// each case, so a selection, undo count or modified flag left by one case cannot reach the next.
struct Session {
    Session() { form = &f.Start(); }

    void Open(const std::string& header,
              const std::vector<std::pair<std::size_t, std::string>>& lines) {
        LineBuffer doc;
        ResetProjectDocument(doc);
        doc.Set(0, header);
        // 199 blanks put the star in column 200, the column that decides the page format.
        doc.Set(PeripheralFlagsLine, PaddedTo("", 199) + "*"); // pages of 20 x 40
        for (const auto& [index, text] : lines)
            doc.Set(index, text);
        f.fake.files.Files["/w/p.gro"] = doc.ToText();
        // The choice has to be queued before the click, because the open command asks for its file
        // name while it runs, and it must match the key the file was stored under.
        f.fake.dialogs.FileChoices.push_back("/w/p.gro");
        form->Ouvrir1Click();
        // Forgets what opening said, so that Messages() holds just what the test's own actions
        // bring up.
        f.fake.dialogs.Messages.clear();
    }
    // A cell is keyed as column * 100 + row: 203 is column 2, row 3, and 0 is the top-left corner.
    // This works because rows stay below 100.
    void OpenGrafcet(const std::vector<std::pair<int, std::string>>& cells) {
        std::vector<std::pair<std::size_t, std::string>> lines;
        for (const auto& [cell, text] : cells)
            lines.push_back({GrafcetCellLine(cell / 100, cell % 100), text});
        Open("G ATmega8535", lines);
        EXPECT_EQ(form->ProjectKind, 1);
    }
    // The cell keys are those of OpenGrafcet. The 0 and 1 must agree with Flow below, or a test
    // would read another line than it wrote; the 1 goes with the 20 x 40 format set in Open.
    void OpenFlowchart(const std::vector<std::pair<int, std::string>>& cells) {
        std::vector<std::pair<std::size_t, std::string>> lines;
        for (const auto& [cell, text] : cells)
            lines.push_back({CellLineIndex(0, 1, cell / 100, cell % 100), text});
        Open("O ATmega8535", lines);
        EXPECT_EQ(form->ProjectKind, 2);
    }

    // Asks for the kind at each call, so after a change of project kind the same Drag works on the
    // other picture with the other cell size.
    Image& Page() { return form->ProjectKind == 1 ? form->Image1 : form->Image22; }
    int CellW() { return form->ProjectKind == 1 ? G : W; }
    int CellH() { return form->ProjectKind == 1 ? G : H; }
    // A left drag with the mouse between two picture points.
    void DragPixels(int x1, int y1, int x2, int y2) {
        Image& page = Page();
        // The hover cell follows mouse moves, so the pointer is brought to the start first and the
        // press falls on the cell that is hovered.
        page.UserMove(x1, y1);
        page.UserPress(MouseButton::Left, x1, y1);
        page.UserMove(x2, y2);
        page.UserRelease(MouseButton::Left, x2, y2);
    }
    // From near the top-left corner of one cell to the middle of another.
    void Drag(int c1, int r1, int c2, int r2) {
        // On a Grafcet, Drag(2, 2, 3, 3) runs from (101, 101) to (171, 171). Even Drag(2, 2, 2, 2)
        // goes right and down, from 101 to 122, and so draws a band round that single cell.
        DragPixels(c1 * CellW() + 3, r1 * CellH() + 3, c2 * CellW() + CellW() / 2,
                   r2 * CellH() + CellH() / 2);
    }
    // Puts the hover cell where the next paste or page click is to act.
    void Hover(int c, int r) { Page().UserMove(c * CellW() + 5, r * CellH() + 5); }

    std::string Grafcet(int c, int r) { return form->ProjectDocument.Get(GrafcetCellLine(c, r)); }
    std::string Flow(int c, int r) { return FlowCellText(form->ProjectDocument, 0, 1, c, r); }
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ShownMessage& m : f.fake.dialogs.Messages)
            texts.push_back(m.Text);
        return texts;
    }

    AppFixture f;
    // Null only until the constructor body runs; f is complete by then, so Start can be called on
    // it.
    TForm1* form = nullptr;
};

// ---- selection ----

TEST(LostWork, CutCopyAndDeleteEndTheSelectionSoTheNextDragDrawsANewBand) {
    // A std::string rather than a const char*, so that the == below compares text and not
    // addresses.
    for (const std::string command : {"cut", "copy", "delete"}) {
        Session s;
        s.OpenGrafcet({{202, Step(4)}, {203, "Bas*"}});
        s.Drag(2, 2, 2, 3);
        // 1 means a finished band is waiting: a drag begun inside it would now move the block.
        ASSERT_EQ(s.form->SelectionFrozen, 1) << command;
        (command == "cut"    ? s.form->Couper1
         : command == "copy" ? s.form->Copier1
                             : s.form->Supprimer1)
            .UserClick();
        EXPECT_EQ(s.form->SelectionFrozen, 0) << command;
        // Taken after the command, since cut and delete change the document themselves; the
        // comparison below then shows the effect of the drag alone.
        const std::vector<std::string> after = s.form->ProjectDocument.Lines();

        // The next drag is a new rubber band: nothing moves.
        s.Drag(6, 6, 8, 8);
        EXPECT_EQ(s.form->ProjectDocument.Lines(), after) << command;
        EXPECT_EQ(s.form->SelectionFrozen, 1) << command;
        // The new band ends in column 8; the old one ended in column 2.
        EXPECT_EQ(s.form->SelectionEndCol, 8) << command;
        if (command == "cut") {
            // The cut block is still there to be pasted.
            s.Hover(12, 12);
            s.form->Coller1.UserClick();
            // After a cut the step returns with its own number 4, and the cell that was below it
            // lands one row below again.
            EXPECT_EQ(s.Grafcet(12, 12), Step(4));
            EXPECT_EQ(s.Grafcet(12, 13), "Bas*");
        }
    }
}

// A band needs an end point both to the right of the start and below it. Each of the three cases
// misses one of the two: "straight across" ends further right but at the same height.
TEST(LostWork, ADragThatDrawsNoBandSelectsNothing) {
    struct Case {
        const char* name;
        int x2, y2; // where the drag from (5 G + 10, 5 G + 10) ends
    } cases[] = {{"left", 3 * G + 10, 6 * G + 10},
                 {"up", 6 * G + 10, 3 * G + 10},
                 {"straight across", 8 * G + 10, 5 * G + 10}};
    for (const Case& k : cases) {
        Session s;
        s.OpenGrafcet({{0, Step(1)}});
        s.DragPixels(5 * G + 10, 5 * G + 10, k.x2, k.y2);
        EXPECT_EQ(s.form->SelectionFrozen, 0) << k.name;
        // The next drag draws its own band and moves nothing.
        s.Drag(10, 10, 12, 12);
        // A drag taken for a move would show as a missing step at (0, 0) or a filled cell at (12,
        // 12).
        EXPECT_EQ(s.Grafcet(0, 0), Step(1)) << k.name;
        EXPECT_EQ(s.Grafcet(12, 12), "") << k.name;
        EXPECT_EQ(s.form->SelectionFrozen, 1) << k.name;
    }

    Session s;
    s.OpenFlowchart({{0, "Fin_org"}});
    s.DragPixels(5 * W + 10, 5 * H + 10, 3 * W + 10, 6 * H + 10);
    EXPECT_EQ(s.form->SelectionFrozen, 0);
    // The block commands come with a band, so without one the cut command stays off.
    EXPECT_FALSE(s.form->Couper1.Enabled);
    s.Drag(10, 10, 12, 12);
    EXPECT_EQ(s.Flow(0, 0), "Fin_org");
}

// ---- drops and pastes ----

TEST(LostWork, ADropReachingPastThePageEdgeIsRefusedAndChangesNothing) {
    Session s;
    s.OpenGrafcet({{202, Step(4)}, {303, "Bas*"}});
    const std::vector<std::string> before = s.form->ProjectDocument.Lines();
    s.Drag(2, 2, 3, 3);
    ASSERT_EQ(s.form->SelectionFrozen, 1);
    s.Drag(2, 2, 19, 10); // the block's right column would be column 20
    EXPECT_EQ(s.form->ProjectDocument.Lines(), before);
    EXPECT_EQ(s.Messages(), std::vector<std::string>{BlockPastPageEdgeText(Language::French)});
    // The refused drop also ends the selection. The next drag over the same cells therefore draws
    // a band instead of moving the block.
    EXPECT_EQ(s.form->SelectionFrozen, 0);

    // Pasting: refused at the corner, the block stays for another place.
    s.Drag(2, 2, 3, 3);
    s.form->Copier1.UserClick();
    // The block is 2 x 2. Columns 18 and 19 fit, but its lower row would be row 40, one past the
    // last.
    s.Hover(18, 39);
    s.form->Coller1.UserClick();
    EXPECT_EQ(s.form->ProjectDocument.Lines(), before);
    // A refused paste leaves no undo step behind.
    EXPECT_EQ(s.form->UndoCounter, 0);
    EXPECT_TRUE(s.form->Coller1.Enabled);
    // One row higher the block fills columns 18 and 19 and rows 38 and 39, the last place that
    // fits; its "Bas*", one right and one down from the corner, ends up at (19, 39).
    s.Hover(18, 38);
    s.form->Coller1.UserClick();
    EXPECT_EQ(s.Grafcet(19, 39), "Bas*");
}

TEST(LostWork, AFlowchartGroupIsNeverDroppedHalfOffThePage) {
    // The For loop takes five cells: (1, 1) to (1, 3), then (2, 3) and (2, 4). The blocks selected
    // below cover only part of a symbol, so the page edge has to be tested for the whole group,
    // not for the band.
    const std::vector<std::pair<int, std::string>> cells = {
        {101, "For1"}, {102, "For2"},   {103, PaddedTo("For3", 73)}, {203, "For4"},
        {204, "For5"}, {504, "While0"}, {505, "While            x"}};
    struct Case {
        const char* name;
        int c1, r1, c2, r2; // the selected block
        int c, r;           // where it is dropped
    } cases[] = {
        {"For group on the last column", 1, 1, 1, 3, 19, 10}, // For4 and For5 past it
        {"loop test on the top row", 5, 5, 5, 5, 8, 0},       // its junction above row 0
    };
    for (const Case& k : cases) {
        Session s;
        s.OpenFlowchart(cells);
        const std::vector<std::string> before = s.form->ProjectDocument.Lines();
        s.Drag(k.c1, k.r1, k.c2, k.r2);
        ASSERT_EQ(s.form->SelectionFrozen, 1) << k.name;
        s.f.fake.dialogs.Messages.clear(); // what the click on a For member said
        // The block is grabbed by its top-left cell. In the second case the test goes from row 5
        // to row 0, which would put "While0", one row above it, on row -1.
        s.Drag(k.c1, k.r1, k.c, k.r);
        EXPECT_EQ(s.form->ProjectDocument.Lines(), before) << k.name;
        EXPECT_EQ(s.Messages().size(), 1u) << k.name;
    }
}

TEST(LostWork, APasteNeedingAStepAboveTheLastOneIsRefused) {
    Session s;
    s.OpenGrafcet({{0, Step(95)}, {100, Step(1)}, {200, Step(2)}});
    // The highest number plus one, not a count: three steps are on the page.
    ASSERT_EQ(s.form->NextStepNumber, 96);
    const std::vector<std::string> before = s.form->ProjectDocument.Lines();
    s.Drag(1, 0, 2, 0);
    s.form->Copier1.UserClick();
    s.Hover(5, 5);
    s.form->Coller1.UserClick(); // steps 96 and 97
    // Not even the first of the two steps is pasted: the block goes in whole or not at all.
    EXPECT_EQ(s.form->ProjectDocument.Lines(), before);
    EXPECT_EQ(s.Messages(), std::vector<std::string>{StepAboveLimitText(Language::French)});
    // A refused paste uses up no step numbers.
    EXPECT_EQ(s.form->NextStepNumber, 96);
    // Moved steps keep their numbers and need none.
    s.Drag(1, 0, 2, 0);
    // Starts inside the frozen band, so this drag moves the block: (1, 0) goes to (5, 5) and its
    // neighbour (2, 0) to (6, 5).
    s.Drag(1, 0, 5, 5);
    EXPECT_EQ(s.Grafcet(5, 5), Step(1));
    EXPECT_EQ(s.Grafcet(6, 5), Step(2));
}

// ---- the undo chain and the modified flag ----

TEST(LostWork, AChangeOfProjectKindStartsANewUndoChain) {
    Session s;
    s.OpenFlowchart({});
    // Image22Click works on the hover cell and takes no position, so the cell is set directly.
    s.form->HoverCol = 1;
    s.form->HoverRow = 1;
    s.form->SpeedButton4.SetDown(true); // DEBUT
    s.form->Image22Click();
    ASSERT_EQ(s.form->UndoCounter, 1);
    // Snapshots are named by their place in the chain; this is the one the click has just written.
    const std::string snapshot = UndoSnapshotPath(kFolder, 1);
    ASSERT_TRUE(s.f.fake.files.Exists(snapshot));
    TForm2& project = s.f.windows->Form2;
    project.RadioButton1.SetChecked(true);
    // The request waits in the dialog until the next timer tick acts on it. Here 11 goes with the
    // Grafcet, and further down 12 goes with the flowchart.
    project.ModeRequest = 11;
    s.form->Timer1Timer();
    ASSERT_EQ(s.form->ProjectKind, 1);
    EXPECT_EQ(s.form->UndoCounter, 0);
    // The file has to go as well as the counter: it holds a flowchart, which an undo must not
    // bring back into a Grafcet.
    EXPECT_FALSE(s.f.fake.files.Exists(snapshot));
    s.form->Timer1Timer();
    EXPECT_FALSE(s.form->Annuler1.Enabled);

    // And back: the Grafcet's deletion snapshot does not come back either.
    s.form->ProjectDocument.Set(GrafcetCellLine(2, 2), Step(1));
    s.Drag(2, 2, 2, 2);
    s.form->Supprimer1.UserClick();
    // The new chain counts from 1 again.
    ASSERT_EQ(s.form->UndoCounter, 1);
    project.RadioButton2.SetChecked(true);
    project.ModeRequest = 12;
    s.form->Timer1Timer();
    ASSERT_EQ(s.form->ProjectKind, 2);
    EXPECT_EQ(s.form->UndoCounter, 0);
}

TEST(LostWork, EveryCommandThatChangesTheDocumentMarksTheProject) {
    struct Case {
        const char* name;
        // Runs with step 4 at (2, 2) selected and the modified flag at 0.
        std::function<void(Session&)> run;
    } cases[] = {
        {"cut", [](Session& s) { s.form->Couper1.UserClick(); }},
        {"delete", [](Session& s) { s.form->Supprimer1.UserClick(); }},
        {"paste",
         [](Session& s) {
             s.form->Copier1.UserClick();
             EXPECT_EQ(s.form->ModifiedFlag, 0) << "copy changes nothing";
             s.Hover(9, 9);
             s.form->Coller1.UserClick();
         }},
        {"undo",
         [](Session& s) {
             s.form->Supprimer1.UserClick();
             // Saving clears the flag with the deletion already in the file. The undo then makes
             // the document differ from that file again, so it has to set the flag anew.
             s.form->Enregistrer1Click();
             // A failed ASSERT in a lambda leaves only the lambda; the checks after k.run still
             // take place.
             ASSERT_EQ(s.form->ModifiedFlag, 0);
             s.form->Timer1Timer();
             s.form->Annuler1.UserClick();
         }},
        {"confirmed configuration",
         [](Session& s) {
             TForm2& project = s.f.windows->Form2;
             project.Pins[5].Mnemonic->Text = "LAMPE";
             // The project is a Grafcet already, so 11 keeps the kind and the changed mnemonic is
             // what the tick has to store.
             project.ModeRequest = 11;
             s.form->Timer1Timer();
         }},
    };
    for (const Case& k : cases) {
        Session s;
        s.OpenGrafcet({{202, Step(4)}});
        ASSERT_EQ(s.form->ModifiedFlag, 0);
        s.Drag(2, 2, 3, 3);
        s.form->ModifiedFlag = 0; // the click of the drag marks it too
        k.run(s);
        EXPECT_EQ(s.form->ModifiedFlag, 1) << k.name;
        // So Quit offers the save and nothing is lost.
        s.f.fake.dialogs.FileChoices.push_back("/w/kept.gro");
        // Quit takes its file name from the queued choice, so kept.gro appears only if the save
        // really ran.
        s.form->Quitter1Click();
        EXPECT_TRUE(s.f.fake.files.Exists("/w/kept.gro")) << k.name;
    }
}

// ---- dialogs reloaded from their cells ----

TEST(LostWork, ReopeningAnElementAndPressingOkLeavesItsCellAsItWas) {
    {
        Session s;
        // The number stands in column 20 and the first action fills columns 30 to 39, running
        // straight into the "A" in column 40. With no blank between them, the fields can be told
        // apart by column only. The long name starts in column 70.
        const std::string step = "Etape*" + Blanks(13) + "3" + Blanks(9) + "MOTEUR1234" + "A" +
                                 Blanks(29) + "DEMARRAGE_MOTEUR_2" + Blanks(24);
        s.OpenGrafcet({{203, step}, {303, "Action*"}, {403, "Action*"}});
        // Answers 1 without touching a control, so what is written back comes entirely from what
        // the dialog loaded.
        s.f.fake.host.AnswerModal("TForm3", [](Form&) { return 1; });
        s.form->SpeedButton2.UserClick();
        s.Hover(2, 3);
        const std::vector<std::string> before = s.form->ProjectDocument.Lines();
        s.form->Image1Click();
        EXPECT_EQ(s.form->ProjectDocument.Lines(), before);
    }
    // On a flowchart, through the properties command: each symbol at (3, 3),
    // its dialog confirmed with its OK button as it was loaded.
    const std::vector<std::vector<std::pair<int, std::string>>> symbols = {
        {{303, "Sous_prog_orga" + Blanks(5) + "avance_lente" + Blanks(2)}},
        {{303, "Action_orga" + Blanks(18) + "LED" + Blanks(7) + "MOTEUR1234" + Blanks(10) + "BUZ" +
                   Blanks(40)}},
        {{303, "Texte" + Blanks(14) + "un" + Blanks(18) + "deux mots" + Blanks(71) +
                   "une sixieme ligne" + Blanks(24)}},
        {{303, "For1"},
         {304, "For2"},
         {305, "For3" + Blanks(5) + "1" + Blanks(9) + "10" + Blanks(8) + "i" + Blanks(9) + "+" +
                   Blanks(38)},
         {405, "For4"},
         {406, "For5"}},
    };
    // The texts sit at fixed columns: in the "Texte" cell "un" is at 20, "deux mots" at 40 and the
    // sixth line at 120, 20 columns a line. The blank lines between them must keep their room.
    for (const auto& cells : symbols) {
        Session s;
        s.OpenFlowchart(cells);
        const std::vector<std::string> before = s.form->ProjectDocument.Lines();
        // The symbol at (3, 3) decides which dialog opens, so each of the four gets an answer for
        // both properties commands; the others stay unused.
        for (const char* dialog : {"TForm13", "TForm3", "TForm17", "TForm19"})
            for (int twice = 0; twice < 2; ++twice)
                s.f.fake.host.AnswerModal(dialog, [](Form& d) {
                    // Presses the button rather than just returning 1, so the dialog's own OK
                    // handler runs.
                    d.FindControl("BitBtn1")->UserClick();
                    return 1;
                });
        s.form->HoverCol = 3;
        s.form->HoverRow = 3;
        s.form->Proprits1.UserClick();
        s.form->Proprits1.UserClick(); // twice: nothing grows
        for (const auto& [cell, text] : cells)
            EXPECT_EQ(s.Flow(cell / 100, cell % 100), text);
        EXPECT_EQ(s.form->ProjectDocument.Lines(), before) << cells.front().second;
        // The streamed part is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(s.Messages().empty()) << s.Messages().front();
    }
}

} // namespace
} // namespace quorvel
