// The palette pictures against the page: each button that places a symbol
// shows the page painter's drawing of what a click with it places.
#include <gtest/gtest.h>

#include <set>

#include "app/tool_glyphs.h"
#include "app_fixture.h"
#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/form19.h"
#include "editor/palette_pictures.h"

namespace quorvel {
namespace {

constexpr int kColumn = 4, kRow = 4; // the clicked cell, with room around it

// The cells of the page that a click changed, moved so that the block
// holding them starts at cell (0, 0).
template <class CellLine>
ToolPlacement Changed(const LineBuffer& before, const LineBuffer& after, int columns, int rows,
                      CellLine line) {
    int left = columns, top = rows;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            if (before.Get(line(c, r)) != after.Get(line(c, r))) {
                left = std::min(left, c);
                top = std::min(top, r);
            }
    ToolPlacement placed;
    ResetProjectDocument(placed.Document);
    for (int c = left; c < columns; ++c)
        for (int r = top; r < rows; ++r)
            if (before.Get(line(c, r)) != after.Get(line(c, r))) {
                placed.Document.Set(line(c - left, r - top), after.Get(line(c, r)));
                placed.Columns = std::max(placed.Columns, c - left + 1);
                placed.Rows = std::max(placed.Rows, r - top + 1);
            }
    return placed;
}

struct PaletteTest : ::testing::Test {
    // Every dialog a tool opens is confirmed as it comes; the For dialog
    // with a loop of its own.
    void ConfirmTheDialogs() {
        for (const char* name : {"TForm3", "TForm4", "TForm7", "TForm13", "TForm14"})
            f.fake.host.AnswerModal(name, [](Form&) { return 1; });
        f.fake.host.AnswerModal("TForm19", [](Form& d) {
            auto& dialog = static_cast<TForm19&>(d);
            dialog.SpinEdit1.Value = 1;
            dialog.SpinEdit2.Value = 5;
            dialog.ComboBox1.SetText("I");
            dialog.BitBtn1.UserClick();
            return 1;
        });
    }
    // Clicks the cell with the tool, as the user does.
    void Click(Image& page, SpeedButton& tool) {
        tool.UserClick();
        form.HoverCol = kColumn;
        form.HoverRow = kRow;
        page.UserPress(MouseButton::Left, 1, 1);
        page.UserRelease(MouseButton::Left, 1, 1);
    }
    ::testing::AssertionResult SameGlyph(const TCanvas& shown, const TCanvas& drawn) {
        if (shown.Width() != kGlyphSize || shown.Height() != kGlyphSize)
            return ::testing::AssertionFailure() << "no picture";
        if (shown.Colours() != drawn.Colours())
            return ::testing::AssertionFailure() << "another picture";
        return ::testing::AssertionSuccess();
    }

    AppFixture f;
    TForm1& form = f.Start();
};

TEST_F(PaletteTest, EachGrafcetToolShowsWhatItPlaces) {
    f.OpenProject("G ATmega16", {});
    int pictures = 0;
    for (const auto& [button, tool] : form.GrafcetToolButtons()) {
        if (tool == GrafcetTool::Eraser) continue;
        // The AND tools that join a branch above get one right above.
        form.ProjectDocument.Set(GrafcetCellLine(kColumn, kRow - 1),
                                 WalksUpward(tool) ? "Horizontal*" : "");
        form.ProjectDocument.Set(GrafcetCellLine(kColumn, kRow), "");
        LineBuffer before = form.ProjectDocument;
        ConfirmTheDialogs();
        Click(form.Image1, *button);
        ToolPlacement placed =
            Changed(before, form.ProjectDocument, kGrafcetColumns, kGrafcetRows, GrafcetCellLine);
        ASSERT_EQ(placed.Columns, 1) << button->Name() << " places one cell";
        TCanvas drawn;
        ShrinkIntoGlyph(GrafcetCellsPicture(placed, kGlyphSize), drawn, kGlyphSize,
                        kGlyphBackground);
        EXPECT_TRUE(SameGlyph(button->Glyph, drawn)) << button->Name();
        ++pictures;
    }
    EXPECT_EQ(pictures, 16);
}

TEST_F(PaletteTest, EachFlowchartToolShowsWhatItPlaces) {
    std::string flags = PaddedTo("", 199) + "*"; // pages of 20 x 40 cells
    f.OpenProject("O ATmega16", {{45, flags}});
    ASSERT_EQ(form.ProjectKind, 2);
    auto line = [](int c, int r) { return CellLineIndex(0, 1, c, r); };
    std::set<std::vector<TColor>> seen;
    for (const auto& [button, tool] : form.FlowToolButtons()) {
        if (tool == FlowTool::Text || tool == FlowTool::Eraser || tool == FlowTool::LinkStart ||
            tool == FlowTool::LinkEnd)
            continue;
        // An open conditional above, which the join needs.
        form.ProjectDocument.Set(line(kColumn, kRow - 2), IfText("A", "((A))"));
        LineBuffer before = form.ProjectDocument;
        ConfirmTheDialogs();
        Click(form.Image22, *button);
        ToolPlacement placed = Changed(before, form.ProjectDocument, 20, 40, line);
        ASSERT_GT(placed.Columns, 0) << button->Name() << " places something";
        TCanvas drawn;
        ShrinkIntoGlyph(FlowCellsPicture(placed, form.FlowCellWidth, form.FlowCellHeight), drawn,
                        kGlyphSize, kGlyphBackground);
        EXPECT_TRUE(SameGlyph(button->Glyph, drawn)) << button->Name();
        seen.insert(button->Glyph.Colours());
        // The page is emptied for the next tool.
        form.ProjectDocument = before;
    }
    EXPECT_EQ(seen.size(), 14u) << "fourteen different pictures";
}

} // namespace
} // namespace quorvel
