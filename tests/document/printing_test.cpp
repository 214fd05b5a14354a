/*
 * Checks how pictures and text are laid out on printer pages and how a screen picture is turned
 * into a copy for printing. Layout starts from the resolution, whose scale sets the designed
 * sizes, and a page that would overrun the paper is shrunk as a whole. The layout tests compare
 * returned rectangles and positions, so nothing is printed. The copy test draws on one canvas and
 * inspects another.
 */
#include "document/printing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvel {
namespace {

TEST(PrinterScale, IsTheResolutionInHundredsOfDotsAndNeverZero) {
    struct Case {
        // The division drops the remainder, so 399 dpi gives 3. Anything below 100 would give 0
        // and is raised to 1, since a scale of 0 would make every size vanish.
        int dpi, scale;
    } cases[] = {{300, 3}, {600, 6}, {1200, 12}, {399, 3}, {100, 1}, {99, 1}, {72, 1}, {0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(PrinterScale(c.dpi), c.scale) << c.dpi;
}

// Paper large enough for every page, so that the designed sizes hold.
const PrinterPage kLargePaper{300, 10000, 10000};

TEST(PicturePrintPages, GrafcetHalvesAreStretchedByEightTenthsOfTheScale) {
    const int G = 49, f = 3;
    auto pages = PicturePrintPages(GrafcetPicture(G), kLargePaper);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Source, (TRect{0, 0, 20 * G, 20 * G}));
    EXPECT_EQ(pages[1].Source, (TRect{0, 20 * G, 20 * G, 40 * G}));
    for (int k = 0; k < 2; ++k) {
        // Each half is 20 * 49 = 980 pixels square and prints at 16 * 3 * 49 = 2352 dots, which is
        // 980 times 0.8 times the scale of 3.
        EXPECT_EQ(pages[k].Destination, (TRect{0, 0, 16 * f * G, 16 * f * G}));
        EXPECT_EQ(pages[k].CaptionX, 7 * f * G);
        EXPECT_EQ(pages[k].CaptionY, 16 * f * G + 10);
    }
    EXPECT_EQ(pages[0].Caption, "PAGE N\xb0"
                                "1");
    EXPECT_EQ(pages[1].Caption, "PAGE N\xb0"
                                "2");
}

TEST(PicturePrintPages, FlowchartQuartersFollowThePageFormat) {
    const int W = 98, H = 73, f = 3;
    struct Case {
        // With factor 1 the picture is 20 by 40 cells and its quarters go left to right, then
        // down. With factor 2 it is 10 by 80 cells and the four pieces lie one below the other.
        int factor;
        std::vector<TRect> sources;
    } cases[] = {
        {1,
         {{0, 0, 10 * W, 20 * H},
          {10 * W, 0, 20 * W, 20 * H},
          {0, 20 * H, 10 * W, 40 * H},
          {10 * W, 20 * H, 20 * W, 40 * H}}},
        {2,
         {{0, 0, 10 * W, 20 * H},
          {0, 20 * H, 10 * W, 40 * H},
          {0, 40 * H, 10 * W, 60 * H},
          {0, 60 * H, 10 * W, 80 * H}}},
    };
    for (const Case& c : cases) {
        auto pages = PicturePrintPages(FlowchartPicture(c.factor, W, H), kLargePaper);
        ASSERT_EQ(pages.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(pages[k].Source, c.sources[k]) << c.factor << " " << k;
            // A piece of 980 by 1460 pixels prints at 2058 by 3066 dots, 2.1 times its size both
            // ways, so its shape is kept.
            EXPECT_EQ(pages[k].Destination, (TRect{0, 0, 7 * f * W, 14 * f * H}));
            EXPECT_EQ(pages[k].CaptionX, 3 * f * W);
            EXPECT_EQ(pages[k].CaptionY, 14 * f * H + 10);
            EXPECT_EQ(pages[k].Caption, "PAGE N\xb0" + std::to_string(k + 1));
        }
    }
}

TEST(PicturePrintPages, APageTooLargeForThePaperIsScaledDownWhole) {
    // A flowchart of a 1280-pixel screen at 600 dpi on A4: 7 x 6 x 124 by
    // 14 x 6 x 93 dots would run past the sheet on both sides.
    const PrinterPage a4{600, 4960, 7016};
    // The designed size is 5208 by 7812 dots on a sheet of 4960 by 7016. The height is the tighter
    // limit, as the caption and its font must also fit below the picture.
    auto pages = PicturePrintPages(FlowchartPicture(1, 124, 93), a4);
    const PicturePrintPage& p = pages[0];
    const int fontHeight = PrinterFont(600).Height;
    EXPECT_LE(p.Destination.Right, a4.Width);
    EXPECT_LE(p.CaptionY + fontHeight, a4.Height);
    // Two dots of slack allow for rounding to whole dots.
    EXPECT_GE(p.CaptionY + fontHeight, a4.Height - 2); // no more shrinking than needed
    EXPECT_EQ(p.CaptionY, p.Destination.Bottom + 10);
    // The shape of the picture is kept.
    EXPECT_NEAR(static_cast<double>(p.Destination.Width()) / p.Destination.Height(),
                (7.0 * 124) / (14.0 * 93), 0.01);
    EXPECT_NEAR(static_cast<double>(p.CaptionX) / p.Destination.Width(), 3.0 / 7, 0.01);
}

TEST(MakePrintCopy, TurnsThePageColourWhiteAndRemovesTheGridDots) {
    const TColor page = 0xF0CAA6;
    const PagePicture picture = FlowchartPicture(2, 4, 3); // 10 x 80 cells of 4 x 3
    TCanvas source;
    source.SetSize(picture.Width(), picture.Height());
    source.Brush.Color = page;
    source.FillRect(0, 0, source.Width(), source.Height());
    // The point (8, 6) is a cell corner, at 2 * 4 and 2 * 3, and there black counts as a grid dot.
    // The point (9, 6) lies off the corners and must stay black.
    source.SetPixel(8, 6, clBlack); // a grid dot
    source.SetPixel(9, 6, clBlack); // a line beside it
    source.Font.Color = page;
    // Text in the page colour cannot be seen on screen. It has to turn white with the page, or it
    // would show up on paper.
    source.TextOut(1, 100, "HIDDEN");
    TCanvas copy;
    MakePrintCopy(copy, source, picture, page);
    EXPECT_EQ(copy.Width(), 40);
    EXPECT_EQ(copy.Height(), 240);
    const std::vector<TColor> pixels = copy.Colours();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), page), 0);
    EXPECT_EQ(copy.Pixel(8, 6), clWhite);
    EXPECT_EQ(copy.Pixel(9, 6), clBlack);
    ASSERT_EQ(copy.Texts().size(), 1u);
    EXPECT_EQ(copy.Texts()[0].Font.Color, clWhite);
    EXPECT_EQ(copy.Texts()[0].Background, clWhite);
}

LineBuffer Numbered(int count) {
    LineBuffer text;
    for (int i = 0; i < count; ++i)
        text.Append("line " + std::to_string(i));
    return text;
}

TEST(TextPrintPages, SixtyLinesAPage) {
    struct Case {
        int lines;
        std::vector<std::size_t> perPage;
    } cases[] = {{0, {}}, {1, {1}}, {60, {60}}, {61, {60, 1}}, {150, {60, 60, 30}}};
    for (const Case& c : cases) {
        auto pages = TextPrintPages(Numbered(c.lines), kLargePaper);
        ASSERT_EQ(pages.size(), c.perPage.size()) << c.lines;
        for (std::size_t j = 0; j < pages.size(); ++j)
            EXPECT_EQ(pages[j].Lines.size(), c.perPage[j]) << c.lines << " " << j;
    }
}

TEST(TextPrintPages, LinesAreSetEighteenScaleApartInAFontSixteenScaleHigh) {
    auto pages = TextPrintPages(Numbered(61), kLargePaper);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Font.Height, 48);
    EXPECT_EQ(pages[0].Lines[0].Y, 0);
    // At scale 3 the lines are 18 * 3 = 54 dots apart and the font is 16 * 3 = 48 high, so the
    // last line starts at 3186 and ends at 3234.
    EXPECT_EQ(pages[0].Lines[59].Y, 59 * 54);
    EXPECT_EQ(pages[0].Lines[59].Text, "line 59");
    EXPECT_EQ(pages[1].Lines[0].Y, 0);
    EXPECT_EQ(pages[1].Lines[0].X, 0);
    EXPECT_EQ(pages[1].Lines[0].Text, "line 60");
}

TEST(TextPrintPages, APageShorterThanSixtyLinesSetsThemCloser) {
    // US letter at 300 dpi: 60 lines of 54 dots would need 3234 dots.
    const PrinterPage letter{300, 2400, 3150};
    auto pages = TextPrintPages(Numbered(60), letter);
    const TextPrintPage& page = pages[0];
    // The last line must end on the paper, so the font shrinks along with the spacing. The bounds
    // of 40 and 48 allow a small reduction only.
    EXPECT_LE(page.Lines[59].Y + page.Font.Height, letter.Height);
    EXPECT_LT(page.Font.Height, 48);
    EXPECT_GT(page.Font.Height, 40);
}

} // namespace
} // namespace quorvel
