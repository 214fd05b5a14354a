#pragma once
// What the print command puts on paper: the printer pages of a page picture
// (two for the Grafcet page, four for a flowchart page), the pages of a text
// at 60 lines each, and the scale of the printer. Every printed page is a
// job of its own, titled "QUORVEL"; positions are in the printer's dots.
#include <string>
#include <vector>

#include "document/language_table.h"
#include "platform/canvas.h"
#include "platform/line_buffer.h"
#include "platform/printer.h"

namespace quorvel {

inline constexpr const char* kPrintJobTitle = "QUORVEL";
inline constexpr std::size_t kLinesPerPrintedPage = 60;

// The printer's dots per inch divided by 100 (300 dpi gives 3). A printer
// below 100 dpi gets 1, so that its pages do not come out empty.
int PrinterScale(int dotsPerInch);

// The printer's own font: the toolkit's default font at the printer's
// resolution.
TFont PrinterFont(int dotsPerInch);

// A page picture as the page painters draw it: columns x rows cells.
struct PagePicture {
    bool Flowchart = false;
    int Columns = 0, Rows = 0;
    int CellWidth = 0, CellHeight = 0;
    int Width() const { return Columns * CellWidth; }
    int Height() const { return Rows * CellHeight; }
};
// The Grafcet page: 20 x 40 square cells.
PagePicture GrafcetPicture(int cellSize);
// A flowchart page: 20 x 40 cells (factor 1) or 10 x 80 (factor 2).
PagePicture FlowchartPicture(int factor, int cellWidth, int cellHeight);

// The parts of the picture that the printer pages 1, 2 (, 3, 4) show: the
// Grafcet page in halves of 20 rows; a 20-column flowchart page in quarters
// of 10 columns by 20 rows, left then right, top then bottom; a 10-column
// one in quarters of 20 rows, top to bottom.
std::vector<TRect> PrintedParts(const PagePicture& picture);

struct PicturePrintPage {
    TRect Source;      // on the print copy
    TRect Destination; // on the printer page
    std::string Caption;
    int CaptionX = 0, CaptionY = 0;
};

// The printer pages of a picture. A Grafcet half is stretched by 0.8 f, a
// flowchart quarter by 0.7 f, with "PAGE N°k" 10 dots below it. A picture
// (with its caption) that would not fit the printable area is scaled down
// to fit it, so that no page is cut.
std::vector<PicturePrintPage> PicturePrintPages(const PagePicture& picture,
                                                const PrinterPage& paper);

// The print copy of a page picture: the picture with the page colour
// turned white, and the grid dots at the cell corners removed.
void MakePrintCopy(TCanvas& copy, const TCanvas& page, const PagePicture& picture,
                   TColor pageColour);

struct PrintedLine {
    int X = 0, Y = 0;
    std::string Text;
};
struct TextPrintPage {
    std::vector<PrintedLine> Lines;
    TFont Font;
};

// A text in pages of 60 lines: line i of page j at y (i - 60j) x 18 f, in
// the printer's font 16 f dots high; an empty text gives no page. Lines
// that would run past the printable area's bottom are set closer, so that
// all 60 fit.
std::vector<TextPrintPage> TextPrintPages(const LineBuffer& text, const PrinterPage& paper);

// The message of a print job that failed.
std::string PrintFailedText(Language language, const std::string& reason);

} // namespace quorvel
