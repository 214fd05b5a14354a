#pragma once
// The printer: the print dialog's choice, then print jobs of one page each,
// drawn in the printer's dots from the top-left corner of the printable area.
#include <string>

#include "platform/canvas.h"

namespace quorvel {

// What the print dialog is asked to offer.
struct PrintDialogRequest {
    bool AllowPageNumbers = false;
    int MinPage = 0, MaxPage = 0; // both 0: no page range to choose
    int Copies = 1;
};

// The chosen printer's resolution and printable area, in dots.
struct PrinterPage {
    int DotsPerInch = 0;
    int Width = 0, Height = 0; // 0: not known
};

class Printer {
  public:
    virtual ~Printer() = default;
    // Shows the print dialog; false when it is cancelled.
    virtual bool ChoosePrinter(const PrintDialogRequest& request) = 0;
    // The printer chosen last.
    virtual PrinterPage Page() const = 0;
    // Begins a job of one page; false with a reason when it cannot begin.
    virtual bool BeginJob(const std::string& title, std::string& error) = 0;
    // Draws the source rectangle of a picture, its texts included,
    // stretched over the destination rectangle.
    virtual void DrawPicture(const TCanvas& picture, const TRect& source,
                             const TRect& destination) = 0;
    // One line of text (Windows-1252) with its top-left corner at (x, y);
    // the font's height is in dots.
    virtual void DrawText(int x, int y, const std::string& text, const TFont& font) = 0;
    // Ends the job and sends it; false with a reason when it failed.
    virtual bool EndJob(std::string& error) = 0;
};

} // namespace quorvel
