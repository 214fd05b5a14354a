/*
 * Works out what goes on paper and where, as data and without driving a printer. A PagePicture
 * gives the size of a drawing in cells; PicturePrintPages cuts it with PrintedParts, enlarges each
 * part by PrinterScale and shrinks it again if the paper is too small. MakePrintCopy must get the
 * same PagePicture, so that the Source rectangles fit the copy. TextPrintPages does the like for
 * lines of text.
 */
#include "document/printing.h"

#include <algorithm>

namespace quorvel {

// Counts whole hundreds of dots per inch: 600 gives 6, 360 gives 3, and below 100 it stays 1 so
// that no size becomes zero.
int PrinterScale(int dotsPerInch) {
    return std::max(1, dotsPerInch / 100);
}

TFont PrinterFont(int dotsPerInch) {
    TFont font;
    // The toolkit's font is designed at 96 dots per inch.
    font.Height = std::max(1, font.Height * dotsPerInch / 96);
    return font;
}

PagePicture GrafcetPicture(int cellSize) {
    return {false, 20, 40, cellSize, cellSize};
}

PagePicture FlowchartPicture(int factor, int cellWidth, int cellHeight) {
    // Factor 2 gives 10 columns by 80 rows; another factor gives 20 by 40.
    int k = factor == 2 ? 2 : 1;
    return {true, 20 / k, 40 * k, cellWidth, cellHeight};
}

std::vector<TRect> PrintedParts(const PagePicture& p) {
    const int W = p.CellWidth, H = p.CellHeight;
    if (!p.Flowchart) return {{0, 0, 20 * W, 20 * H}, {0, 20 * H, 20 * W, 40 * H}};
    // Four quarters, the upper pair first and left before right; a 10-column picture is instead
    // cut into four strips of 20 rows.
    if (p.Columns == 20)
        return {{0, 0, 10 * W, 20 * H},
                {10 * W, 0, 20 * W, 20 * H},
                {0, 20 * H, 10 * W, 40 * H},
                {10 * W, 20 * H, 20 * W, 40 * H}};
    std::vector<TRect> parts;
    for (int k = 0; k < 4; ++k)
        parts.push_back({0, 20 * k * H, 10 * W, 20 * (k + 1) * H});
    return parts;
}

namespace {

// Scales the page down when the picture and its caption do not fit.
void FitToPaper(PicturePrintPage& page, const PrinterPage& paper, int captionHeight) {
    const int w = page.Destination.Width(), h = page.Destination.Height();
    // Gap and caption height keep their size while the picture shrinks. With w and h 1920,
    // CaptionX 840 and a tall paper 960 wide, scale is 0.5, the picture 960 by 960, CaptionX 420
    // and CaptionY 970.
    const int below = page.CaptionY - h + captionHeight;
    if (paper.Width <= 0 || paper.Height <= 0 || w <= 0 || h <= 0) return;
    if (w <= paper.Width && h + below <= paper.Height) return;
    const double scale = std::min(static_cast<double>(paper.Width) / w,
                                  static_cast<double>(std::max(1, paper.Height - below)) / h);
    const int fitW = static_cast<int>(w * scale), fitH = static_cast<int>(h * scale);
    page.CaptionX = static_cast<int>(static_cast<long>(page.CaptionX) * fitW / w);
    page.CaptionY = fitH + (page.CaptionY - h);
    page.Destination = {0, 0, fitW, fitH};
}

} // namespace

std::vector<PicturePrintPage> PicturePrintPages(const PagePicture& picture,
                                                const PrinterPage& paper) {
    const int f = PrinterScale(paper.DotsPerInch);
    const int W = picture.CellWidth, H = picture.CellHeight;
    std::vector<PicturePrintPage> pages;
    int number = 0;
    for (const TRect& part : PrintedParts(picture)) {
        PicturePrintPage page;
        page.Source = part;
        page.Caption = "PAGE N\xb0" + std::to_string(++number);
        if (picture.Flowchart) {
            page.Destination = {0, 0, 7 * f * W, 14 * f * H};
            page.CaptionX = 3 * f * W;
        } else {
            // Square, as GrafcetPicture makes both cell sides equal.
            page.Destination = {0, 0, 16 * f * W, 16 * f * W};
            page.CaptionX = 7 * f * W;
        }
        page.CaptionY = page.Destination.Bottom + 10;
        FitToPaper(page, paper, PrinterFont(paper.DotsPerInch).Height);
        pages.push_back(std::move(page));
    }
    return pages;
}

void MakePrintCopy(TCanvas& copy, const TCanvas& page, const PagePicture& picture,
                   TColor pageColour) {
    copy.SetSize(picture.Width(), picture.Height());
    copy.Draw(0, 0, page);
    copy.ReplaceColour(pageColour, clWhite);
    for (int i = 0; i <= picture.Columns; ++i)
        for (int m = 0; m <= picture.Rows; ++m)
            copy.SetPixel(i * picture.CellWidth, m * picture.CellHeight, clWhite);
}

std::vector<TextPrintPage> TextPrintPages(const LineBuffer& text, const PrinterPage& paper) {
    const int f = PrinterScale(paper.DotsPerInch);
    int pitch = 18 * f, height = 16 * f;
    const int last = static_cast<int>(kLinesPerPrintedPage) - 1;
    if (paper.Height > 0 && last * pitch + height > paper.Height) {
        // Solves last * pitch + pitch * 16 / 18 = paper.Height. If a page had 60 lines, a paper
        // height of 5390 would give pitch 90 and height 80, and 59 * 90 + 80 is 5390.
        pitch = std::max(1, paper.Height * 18 / (last * 18 + 16));
        height = std::max(1, pitch * 16 / 18);
    }
    TFont font = PrinterFont(paper.DotsPerInch);
    font.Height = height;
    std::vector<TextPrintPage> pages;
    // An empty text gives no page, and the last page may be shorter.
    for (std::size_t first = 0; first < text.Count(); first += kLinesPerPrintedPage) {
        TextPrintPage page;
        page.Font = font;
        for (std::size_t i = first; i < std::min(text.Count(), first + kLinesPerPrintedPage); ++i)
            page.Lines.push_back({0, static_cast<int>(i - first) * pitch, text.Get(i)});
        pages.push_back(std::move(page));
    }
    return pages;
}

std::string PrintFailedText(Language language, const std::string& reason) {
    switch (language) {
    case Language::English:
        return "Printing failed: " + reason + ". The pages printed before stay printed.";
    case Language::Spanish:
        return "No se pudo imprimir: " + reason + ". Las p\xe1ginas ya impresas se conservan.";
    default:
        // The literal is split after \xe9 because the hex escape would take a following c or e as
        // another digit.
        return "L'impression a \xe9"
               "chou\xe9 : " +
               reason +
               ". Les pages d\xe9j\xe0 imprim\xe9"
               "es le restent.";
    }
}

} // namespace quorvel
