#include "platform/canvas.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Canvas, LinesStopBeforeTheirEndPoint) {
    TCanvas c;
    c.SetSize(10, 10);
    c.Pen.Color = clBlack;
    c.MoveTo(1, 1);
    c.LineTo(6, 1);
    EXPECT_EQ(c.Pixel(1, 1), clBlack);
    EXPECT_EQ(c.Pixel(5, 1), clBlack);
    EXPECT_EQ(c.Pixel(6, 1), clWhite);
}

TEST(Canvas, WideStraightLinesCoverTheirPenBelowAndRightOfEachPoint) {
    TCanvas c;
    c.SetSize(12, 12);
    c.Pen.Width = 2;
    c.MoveTo(8, 2);
    c.LineTo(3, 2); // leftward: from 8 down to 4
    for (int x = 4; x <= 9; ++x)
        EXPECT_TRUE(c.Pixel(x, 2) == clBlack && c.Pixel(x, 3) == clBlack) << x;
    EXPECT_EQ(c.Pixel(3, 2), clWhite);
    EXPECT_EQ(c.Pixel(10, 2), clWhite);
    EXPECT_EQ(c.Pixel(5, 1), clWhite);
    c.Pen.Width = 3;
    c.MoveTo(6, 10);
    c.LineTo(6, 7); // upward, a pen of 3 centred on the points
    EXPECT_EQ(c.Pixel(5, 8), clBlack);
    EXPECT_EQ(c.Pixel(7, 11), clBlack);
    EXPECT_EQ(c.Pixel(6, 6), clWhite);
    EXPECT_EQ(c.Pixel(4, 9), clWhite);
    c.MoveTo(50, 11);
    c.LineTo(60, 11); // off the picture: nothing, and no fault
}

TEST(Canvas, RectanglesExcludeTheirRightAndBottomEdgesInEitherCornerOrder) {
    TCanvas a, b;
    for (TCanvas* c : {&a, &b}) {
        c->SetSize(10, 10);
        c->Pen.Color = c->Brush.Color = clRed;
    }
    a.Rectangle(1, 1, 5, 5);
    b.Rectangle(5, 5, 1, 1);
    EXPECT_EQ(a.Colours(), b.Colours());
    EXPECT_EQ(a.Pixel(4, 4), clRed);
    EXPECT_EQ(a.Pixel(5, 4), clWhite);
}

TEST(Canvas, StretchDrawScalesThePixelsOverTheRectangleAndClips) {
    TCanvas source;
    source.SetSize(2, 2);
    source.SetPixel(1, 0, clRed);
    source.SetPixel(0, 1, clBlue);
    TCanvas c;
    c.SetSize(6, 6);
    c.StretchDraw(8, 8, 2, 2, source); // corners in either order, clipped at 6
    EXPECT_EQ(c.Pixel(1, 1), clWhite);
    EXPECT_EQ(c.Pixel(2, 2), clWhite);
    EXPECT_EQ(c.Pixel(4, 2), clWhite);
    EXPECT_EQ(c.Pixel(5, 2), clRed);
    EXPECT_EQ(c.Pixel(2, 5), clBlue);
    TCanvas empty;
    c.StretchDraw(0, 0, 6, 6, empty); // nothing to copy
    EXPECT_EQ(c.Pixel(5, 2), clRed);
}

TEST(Canvas, CopyRectShrinksAPartByNearestPixelOrKeepingDarkLines) {
    TCanvas source;
    source.SetSize(20, 20);
    for (int y = 10; y < 20; ++y)
        source.SetPixel(13, y, clBlack); // a thin line in the lower right part
    TCanvas nearest, dark;
    for (TCanvas* c : {&nearest, &dark})
        c->SetSize(2, 2);
    dark.Stretch = StretchMode::BlackOnWhite;
    for (TCanvas* c : {&nearest, &dark})
        c->CopyRect({0, 0, 2, 2}, source, {10, 10, 20, 20});
    EXPECT_EQ(nearest.Pixel(0, 0), clWhite); // the line falls between the samples
    EXPECT_EQ(dark.Pixel(0, 0), clBlack);
    EXPECT_EQ(dark.Pixel(1, 0), clWhite);
    // Enlarging is the same in both modes.
    dark.SetSize(4, 4);
    dark.CopyRect({0, 0, 4, 4}, source, {12, 10, 14, 12});
    EXPECT_EQ(dark.Pixel(1, 0), clWhite);
    EXPECT_EQ(dark.Pixel(2, 3), clBlack);
}

TEST(Canvas, ReplaceColourChangesPixelsAndTexts) {
    TCanvas c;
    c.SetSize(3, 1);
    c.SetPixel(0, 0, clRed);
    c.Font.Color = clRed;
    c.Brush.Color = clRed;
    c.TextOut(1, 0, "a");
    c.ReplaceColour(clRed, clBlue);
    EXPECT_EQ(c.Pixel(0, 0), clBlue);
    EXPECT_EQ(c.Pixel(2, 0), clBlue); // the text's opaque background is pixels too
    EXPECT_EQ(c.Texts()[0].Font.Color, clBlue);
    EXPECT_EQ(c.Texts()[0].Background, clBlue);
}

// A text drawn on an opaque background covers whatever its box held: the
// runs wholly inside the box leave the record, the others stay.
TEST(Canvas, AnOpaqueTextReplacesTheRunsItCovers) {
    TCanvas c;
    c.SetSize(200, 40);
    auto texts = [&] {
        std::vector<std::string> shown;
        for (const TextRun& run : c.Texts())
            shown.push_back(run.Text);
        return shown;
    };
    using Texts = std::vector<std::string>;
    const std::string blanks(20, ' ');
    for (int tick = 0; tick < 50; ++tick) { // a row rewritten in place
        c.TextOut(10, 5, blanks);
        c.TextOut(10, 5, "v=" + std::to_string(tick));
    }
    EXPECT_EQ(texts(), (Texts{blanks, "v=49"}));
    c.Brush.Style = BrushStyle::Clear; // drawn over, not covering
    c.TextOut(10, 5, blanks);
    EXPECT_EQ(texts(), (Texts{blanks, "v=49", blanks}));
    c.Brush.Style = BrushStyle::Solid;
    c.TextOut(150, 20, "abcdef"); // partly under the next text: stays
    c.TextOut(140, 20, "ab");
    EXPECT_EQ(texts(), (Texts{blanks, "v=49", blanks, "abcdef", "ab"}));
    // Runs copied from another picture lie where they were copied to.
    TCanvas small;
    small.SetSize(30, 15);
    small.TextOut(0, 0, "xy");
    c.Draw(100, 0, small);
    c.TextOut(95, 0, "12345");
    EXPECT_EQ(texts(), (Texts{blanks, "v=49", blanks, "abcdef", "ab", "12345"}));
}

TEST(Canvas, APictureHoldsPixelsFromItsFirstDrawingAndTellsWhatChanged) {
    TCanvas c;
    c.SetSize(2000, 3000);
    EXPECT_FALSE(c.HoldsPixels());
    EXPECT_EQ(c.Pixel(10, 10), clWhite);
    using Rects = std::vector<TRect>;
    EXPECT_EQ(c.TakeChangedRects(), (Rects{{0, 0, 2000, 3000}}));
    EXPECT_EQ(c.TakeChangedRects(), Rects{});
    c.Pen.Width = 2;
    c.MoveTo(10, 20);
    c.LineTo(10, 30);
    c.SetPixel(1999, 2999, clRed);
    c.SetPixel(11, 31, clRed); // touches the line's part
    EXPECT_TRUE(c.HoldsPixels());
    EXPECT_EQ(c.TakeChangedRects(), (Rects{{1999, 2999, 2000, 3000}, {10, 20, 12, 32}}));
    c.FillRect(-5, -5, 3, 3); // clipped to the picture
    EXPECT_EQ(c.TakeChangedRects(), (Rects{{0, 0, 3, 3}}));
    for (int k = 0; k < 17; ++k) // too many parts: one rectangle around them
        c.SetPixel(100 * k, 10, clRed);
    EXPECT_EQ(c.TakeChangedRects(), (Rects{{0, 10, 1601, 11}}));
    c.ReleasePixels();
    EXPECT_FALSE(c.HoldsPixels());
    EXPECT_EQ(c.Pixel(1999, 2999), clWhite);
}

TEST(Canvas, FrameRectDrawsAOnePixelOutline) {
    TCanvas c;
    c.SetSize(10, 10);
    c.Brush.Color = clBlue;
    c.FrameRect(1, 1, 6, 6);
    EXPECT_EQ(c.Pixel(1, 3), clBlue);
    EXPECT_EQ(c.Pixel(5, 3), clBlue);
    EXPECT_EQ(c.Pixel(3, 3), clWhite);
    EXPECT_EQ(c.Pixel(6, 3), clWhite);
}

// A page holds a palette slot a pixel; a picture that needs more than 256
// colours goes over to a colour a pixel and loses none of them.
TEST(Canvas, APictureOfManyColoursKeepsEveryColourAndGoesOnDrawing) {
    TCanvas c;
    c.SetSize(30, 30);
    c.Brush.Color = clBlue;
    c.FillRect(0, 0, 30, 1);
    c.TextOut(0, 20, "ab");
    ASSERT_NE(c.SlotRows(), nullptr);
    for (int k = 0; k < 300; ++k) // 300 new colours, one a pixel
        c.SetPixel(k % 30, 1 + k / 30, 0x010000 * (k + 1));
    EXPECT_EQ(c.SlotRows(), nullptr);
    ASSERT_NE(c.ColourRows(), nullptr);
    for (int k = 0; k < 300; ++k)
        ASSERT_EQ(c.Pixel(k % 30, 1 + k / 30), TColor(0x010000 * (k + 1))) << k;
    EXPECT_EQ(c.Pixel(5, 0), clBlue);
    EXPECT_EQ(c.Pixel(1, 21), clBlack); // the text's ink
    EXPECT_EQ(c.Pixel(0, 21), clBlue);  // and its background
    c.Brush.Color = clRed;
    c.FillRect(0, 0, 2, 2);
    c.ReplaceColour(clBlue, clLime);
    EXPECT_EQ(c.Pixel(1, 1), clRed);
    EXPECT_EQ(c.Pixel(5, 0), clLime);

    // Copied both ways between the two forms, the colours stay.
    TCanvas page;
    page.SetSize(40, 40);
    page.Draw(5, 5, c);
    EXPECT_EQ(page.Pixel(5 + 29, 5 + 10), TColor(0x010000 * 300));
    EXPECT_EQ(page.Pixel(6, 5), clRed);
    TCanvas small;
    small.SetSize(3, 3);
    small.SetPixel(1, 1, clGray);
    c.Draw(0, 0, small);
    EXPECT_EQ(c.Pixel(1, 1), clGray);
    EXPECT_EQ(c.Pixel(0, 0), clWhite);
    EXPECT_EQ(c.Pixel(3, 0), clLime);
}

TEST(Canvas, ReplacingAColourByOneAlreadyUsedMergesThem) {
    TCanvas c;
    c.SetSize(4, 1);
    c.SetPixel(0, 0, clRed);
    c.SetPixel(1, 0, clBlue);
    c.ReplaceColour(clRed, clBlue);
    c.SetPixel(2, 0, clRed); // red is a colour again of its own
    EXPECT_EQ(c.Colours(), (std::vector<TColor>{clBlue, clBlue, clRed, clWhite}));
    c.ReplaceColour(clWhite, clWhite);
    EXPECT_EQ(c.Pixel(3, 0), clWhite);
}

} // namespace
} // namespace quorvel
