/*
 * Checks two independent helpers of the editor: the choice of properties dialog for a cell, and
 * the copying of a block as a picture or of lines as text. The choice depends on the marker at the
 * start of the cell's text and on whether the page is the main one. The picture is cut from a
 * painted canvas, with the page colour turned white and recorded texts moved along. The plain text
 * is made from a line buffer alone.
 */
#include <gtest/gtest.h>

#include "document/columns.h"
#include "editor/clipboard_copy.h"
#include "editor/element_properties.h"

namespace quorvel {
namespace {

TEST(ElementProperties, TheCellMarkerChoosesTheDialog) {
    using K = PropertiesKind;
    struct Case {
        std::string cell;
        bool main;
        PropertiesAction expected;
    };
    // An empty action means that no dialog opens. Within a For group only For1 leads to one,
    // whatever its capitals, and a loop answers on its "While " cell, not on the While0 junction.
    // The start marker opens the configuration on the main page only.
    const Case cases[] = {
        {"", true, {K::NothingToDefine}},
        {"", false, {K::NothingToDefine}},
        {"For1", true, {K::Tool, FlowTool::For}},
        {"for1", false, {K::Tool, FlowTool::For}},
        {"For2", true, {}},
        {PaddedTo("For3", 73), true, {}},
        {"For4", true, {}},
        {"For5", true, {}},
        {"Texte   ligne", true, {K::Tool, FlowTool::Text}},
        {"D\xe9"
         "but_orga",
         true,
         {K::Configuration}},
        {"D\xe9"
         "but_orga",
         false,
         {}},
        {PaddedTo("If_orga", 120), false, {K::Tool, FlowTool::Conditional}},
        {PaddedTo("Action_orga", 86), true, {K::Tool, FlowTool::Action}},
        {PaddedTo("Calcul_orga", 129), true, {K::Tool, FlowTool::Calculation}},
        {PaddedTo("Sous_prog_orga", 60), true, {K::Tool, FlowTool::Procedure}},
        {PaddedTo("While ", 60), true, {K::Tool, FlowTool::Loop}},
        {"While0", true, {}},
        {"Fin_org", true, {}},
        {"Orga vertical", true, {}},
        {"Fin while", true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PropertiesActionFor(c.cell, c.main), c.expected) << c.cell << " " << c.main;
}

TEST(ClipboardCopy, TheBlockIsCutOutOfThePageOnWhite) {
    // The last column and row belong to the block, so the far edges are (2 + 1) * 30 = 90 and (4 +
    // 1) * 20 = 100.
    EXPECT_EQ(BlockPixelRect({1, 2, 2, 4}, 30, 20), (TRect{30, 40, 90, 100}));
    EXPECT_EQ(BlockPixelRect({0, 0, 0, 0}, 25, 25), (TRect{0, 0, 25, 25}));

    const TColor page = 0xF0CAA6;
    TCanvas canvas;
    canvas.SetSize(100, 100);
    canvas.Brush.Color = page;
    canvas.FillRect(0, 0, 100, 100);
    // One pixel just inside the left edge and one just outside it would expose a cut shifted by a
    // single column.
    canvas.SetPixel(30, 40, clBlack); // the block's first pixel
    canvas.SetPixel(29, 40, clBlack); // left of the block
    canvas.Font.Color = clBlack;
    canvas.TextOut(35, 45, "BP");
    TCanvas block = BlockPicture(canvas, {1, 2, 2, 4}, 30, 20, page);
    ASSERT_EQ(block.Width(), 60);
    ASSERT_EQ(block.Height(), 60);
    EXPECT_EQ(block.Pixel(0, 0), clBlack);
    EXPECT_EQ(block.Pixel(1, 0), clWhite);
    EXPECT_EQ(block.Pixel(59, 59), clWhite);
    // Only the block's own pixels of its first row: not the one left of it.
    const std::vector<TColor> pixels = block.Colours();
    // The block is 60 pixels wide, so the first 60 entries are its top row; a second black one
    // would be the neighbour from column 29.
    EXPECT_EQ(std::count(pixels.begin(), pixels.begin() + 60, clBlack), 1);
    EXPECT_EQ(block.Pixel(6, 6), clBlack); // the text's pixels come with the block
    ASSERT_EQ(block.Texts().size(), 1u);
    // Texts are placed relative to the block: 35 - 30 = 5 across and 45 - 40 = 5 down.
    EXPECT_EQ(block.Texts()[0].X, 5);
    EXPECT_EQ(block.Texts()[0].Y, 5);
}

// Line feeds stand between lines only, with none after the last; the empty middle line therefore
// shows as two in a row.
TEST(ClipboardCopy, TheTextJoinsTheLinesByLineFeeds) {
    LineBuffer lines;
    EXPECT_EQ(ClipboardText(lines), "");
    lines.Append("void main()");
    lines.Append("");
    lines.Append("{ r\xe9glage");
    EXPECT_EQ(ClipboardText(lines), "void main()\n\n{ r\xe9glage");
}

} // namespace
} // namespace quorvel
