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

TEST(Canvas, RectanglesExcludeTheirRightAndBottomEdgesInEitherCornerOrder) {
    TCanvas a, b;
    for (TCanvas* c : {&a, &b}) {
        c->SetSize(10, 10);
        c->Pen.Color = c->Brush.Color = clRed;
    }
    a.Rectangle(1, 1, 5, 5);
    b.Rectangle(5, 5, 1, 1);
    EXPECT_EQ(a.Pixels(), b.Pixels());
    EXPECT_EQ(a.Pixel(4, 4), clRed);
    EXPECT_EQ(a.Pixel(5, 4), clWhite);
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

} // namespace
} // namespace quorvel
