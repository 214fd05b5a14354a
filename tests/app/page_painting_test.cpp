/*
 * Checks what a repaint draws and what else it resets, reading back single pixels, recorded text
 * runs and the state of controls. Opening a project draws its page from the cell lines, shows the
 * tools of its kind, turns the block commands off, and rebuilds the step counter and action lists
 * from the document. The interrupt page is drawn on the same picture as the main flowchart page,
 * but its redraw leaves counter and lists alone. With no project open, a redraw does not touch the
 * picture or the tool buttons.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/page_style.h"

namespace quorvel {
namespace {

class PagePaintingTest : public ::testing::Test {
  protected:
    // The form starts without a project; the test of that state relies on it.
    void SetUp() override { form = &f.Start(); }

    // Opens a project of the header with the given lines set.
    void Open(const std::string& header,
              const std::vector<std::pair<std::size_t, std::string>>& lines) {
        f.OpenProject(header, lines);
    }

    std::vector<std::string> ActionItems() { return f.windows->Form3.ComboBox1.Items(); }

    // The number goes to column 20, from which the next free step number is found, and the action
    // to column 30.
    static std::string Step(int number, const std::string& action) {
        std::string text = PaddedTo("Etape*", 81);
        InsertAtColumn(text, 20, std::to_string(number));
        InsertAtColumn(text, 30, action);
        return text;
    }

    AppFixture f;
    TForm1* form = nullptr;
};

TEST_F(PagePaintingTest, OpeningAGrafcetPaintsItsPageAndResetsTheEditorState) {
    const int G = 49;
    // Only "S" lines with a mnemonic reach the action lists: the "E" line and the bare "S " are
    // passed over, and the two names keep the order of their lines.
    Open("G ATmega8535", {{1, "S LED"},
                          {2, "E BP"},
                          {3, "S "}, // an output without a mnemonic
                          {9, "S MOTEUR"},
                          {GrafcetCellLine(3, 0), Step(4, "LED")},
                          {GrafcetCellLine(3, 1), PaddedTo("Transition*", 133)},
                          {GrafcetCellLine(3, 2), Step(9, "")}});
    ASSERT_EQ(form->ProjectKind, 1);
    // One above the highest number on the page, 9, although only two steps are there.
    EXPECT_EQ(form->NextStepNumber, 10);
    EXPECT_EQ(form->OutputCount, 2);
    EXPECT_EQ(ActionItems(), (std::vector<std::string>{"LED", "MOTEUR"}));
    EXPECT_EQ(f.windows->Form3.ComboBox4.Items(), ActionItems());
    const TCanvas& page = form->Image1.Canvas;
    EXPECT_EQ(page.Pixel(1, 1), kPageColour);
    EXPECT_EQ(page.Pixel(G, G), clBlack);
    EXPECT_EQ(page.Pixel(3 * G + 20, 6), clBlack);        // the step's square
    EXPECT_EQ(page.Pixel(3 * G + G / 2, G + 5), clBlack); // the transition
    bool number = false;
    // Text is looked up among the recorded runs rather than in pixels. For step 9 in cell (3, 2)
    // the run has to start at (166, 118), just left of and above the cell's middle.
    for (const TextRun& run : page.Texts())
        number |= run.X == 3 * G + G / 2 - 5 && run.Y == 2 * G + G / 2 - 4 && run.Text == "9";
    EXPECT_TRUE(number);
    EXPECT_TRUE(form->SpeedButton1.Visible && form->SpeedButton34.Visible);
    // The "or" inside EXPECT_FALSE requires each of the three to be hidden.
    EXPECT_FALSE(form->SpeedButton4.Visible || form->SpeedButton20.Visible || form->Label1.Visible);
    EXPECT_TRUE(form->SpeedButton14.Enabled && form->SpeedButton13.Enabled);
    for (MenuItem* item : {&form->Couper1, &form->Copier1, &form->Copiespciale1, &form->Supprimer1,
                           &form->Couper2, &form->Copier2, &form->Copiervers1, &form->Supprimer3})
        EXPECT_FALSE(item->Enabled) << item->Name();
}

TEST_F(PagePaintingTest, AFlowchartIsPaintedInItsPageFormat) {
    const int W = 98, H = 73;
    std::string flags = PaddedTo("", 210); // column 200 blank: pages of 10 x 80
    // The second argument, 2, has to match the page format, checked below as PageFormatFactor. Row
    // 50 exists only on the pages of 80 rows.
    Open("O ATmega8535", {{45, flags},
                          {CellLineIndex(0, 2, 1, 50), "Orga vertical"},
                          {CellLineIndex(2, 2, 0, 0), "Orga horizontal"}});
    ASSERT_EQ(form->ProjectKind, 2);
    ASSERT_EQ(form->PageFormatFactor, 2);
    const TCanvas& page = form->Image22.Canvas;
    EXPECT_EQ(page.Width(), 10 * W);
    EXPECT_EQ(page.Height(), 80 * H);
    EXPECT_EQ(page.Pixel(W + W / 2, 50 * H + 10), clBlack);
    EXPECT_EQ(page.Pixel(W / 2, H / 2), kPageColour); // the interrupt page's cell is not here
    EXPECT_TRUE(form->SpeedButton4.Visible && form->SpeedButton20.Visible && form->Label1.Visible);
    EXPECT_FALSE(form->SpeedButton1.Visible || form->SpeedButton14.Visible);
    EXPECT_FALSE(form->SpeedButton14.Enabled);
    EXPECT_TRUE(form->SpeedButton28.Enabled);

    // The interrupt page: drawn from its own lines, leaving the step counter
    // and the action lists alone.
    form->NextStepNumber = 42;
    // A full repaint would replace this item and the 42 with values read from the document, so
    // both serve as markers.
    f.windows->Form3.ComboBox1.SetItems({"KEEP"});
    // Switched on by hand, to show that this redraw turns the block commands off too.
    form->Copier1.Enabled = true;
    // Chosen before the redraw, which takes no page argument.
    form->CurrentFlowPage = 2;
    form->RedrawInterruptPage();
    EXPECT_EQ(page.Pixel(5, H / 2), clBlack);
    // The main page's line is gone, since both pages share one picture.
    EXPECT_EQ(page.Pixel(W + W / 2, 50 * H + 10), kPageColour);
    EXPECT_EQ(form->NextStepNumber, 42);
    EXPECT_EQ(ActionItems(), (std::vector<std::string>{"KEEP"}));
    EXPECT_FALSE(form->Copier1.Enabled);
}

TEST_F(PagePaintingTest, WithoutAProjectOnlyTheCommandsAndListsAreReset) {
    form->ResetProjectDocument();
    form->ProjectDocument.Set(1, "S LAMPE");
    form->Copier2.Enabled = true;
    form->SpeedButton4.Visible = true;
    // A repaint of the page would cover this red pixel.
    form->Image1.Canvas.SetPixel(0, 0, clRed);
    form->RedrawPage();
    EXPECT_EQ(form->NextStepNumber, 1);
    EXPECT_FALSE(form->Copier2.Enabled);
    EXPECT_EQ(ActionItems(), (std::vector<std::string>{"LAMPE"}));
    EXPECT_TRUE(form->SpeedButton4.Visible);
    EXPECT_EQ(form->Image1.Canvas.Pixel(0, 0), clRed);
}

TEST_F(PagePaintingTest, TheWarningMarkersAreDrawn) {
    for (const Image* marker : {&form->Image5, &form->Image29}) {
        const TCanvas& c = marker->Canvas;
        ASSERT_GT(c.Width(), 0);
        EXPECT_EQ(c.Pixel(0, 0), clWhite);
        // The spots scale with the marker: at 100 x 75 the dot is read at (50, 58) and the rim at
        // (50, 66). The multiplication comes first because 3 / 4 and 88 / 100 are 0 in whole
        // numbers.
        EXPECT_EQ(c.Pixel(c.Width() / 2, c.Height() * 3 / 4 + 2), clBlack); // the dot
        EXPECT_EQ(c.Pixel(c.Width() / 2, c.Height() * 88 / 100), clRed);    // the rim
    }
    EXPECT_EQ(form->Image29.Canvas.Width(), 100);
    EXPECT_EQ(form->Image29.Canvas.Height(), 75);
}

} // namespace
} // namespace quorvel
