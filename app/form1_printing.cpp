// The print command: the page picture of the drawing tab in two or four
// printer pages chosen in the page choice dialog, or the text of the C tab
// or the algorithm tab in pages of 60 lines; every page a job of its own.
#include "app/app_windows.h"
#include "app/form1.h"
#include "document/printing.h"
#include "editor/flowchart_painter.h"
#include "editor/grafcet_painter.h"
#include "editor/page_style.h"

namespace quorvel {

void TForm1::ImprimerSchmatisation1Click() {
    const PageTab& tab = SelectedPageTab();
    if (tab.Role == TabRole::CText)
        PrintText(CodeText);
    else if (tab.Role == TabRole::Algorithm)
        PrintText(AlgorithmText);
    else
        PrintPagePicture();
}

bool TForm1::PrintJob(const std::function<void(Printer&)>& draw, std::string& error) {
    Printer& printer = services().printer;
    if (!printer.BeginJob(kPrintJobTitle, error)) return false;
    draw(printer);
    return printer.EndJob(error);
}

void TForm1::PrintPagePicture() {
    if (ProjectKind != 1 && ProjectKind != 2) return;
    const bool grafcet = ProjectKind == 1;
    const PagePicture picture =
        grafcet ? GrafcetPicture(GrafcetCellSize)
                : FlowchartPicture(PageFormatFactor, FlowCellWidth, FlowCellHeight);
    // The page as the document holds it: the picture shown may carry the
    // cell cursor and the live highlights, which have no place on paper.
    TCanvas page;
    page.SetSize(picture.Width(), picture.Height());
    if (grafcet)
        PaintGrafcetPage(page, ProjectDocument, GrafcetCellSize, Image5.Canvas);
    else
        PaintFlowchartPage(page, ProjectDocument, FlowPageOf(CurrentFlowPage));
    TForm20& choice = Windows().Form20;
    choice.Prepare(picture, page);
    if (choice.ShowModal() != 1) return;
    PrintDialog1.MinPage = PrintDialog1.MaxPage = 0;
    if (!PrintDialog1.Execute()) return;

    TForm6& notice = Windows().Form6;
    notice.Show();
    services().host.ProcessMessages();
    TCanvas& copy = grafcet ? Image37.Canvas : Image38.Canvas;
    MakePrintCopy(copy, page, picture, kPageColour);
    const std::vector<PicturePrintPage> pages =
        PicturePrintPages(picture, services().printer.Page());
    std::string error;
    bool failed = false;
    for (std::size_t k = 0; k < pages.size() && !failed; ++k) {
        if (!choice.PageChosen(static_cast<int>(k) + 1)) continue;
        const PicturePrintPage& p = pages[k];
        failed = !PrintJob(
            [&](Printer& printer) {
                printer.DrawPicture(copy, p.Source, p.Destination);
                printer.DrawText(p.CaptionX, p.CaptionY, p.Caption,
                                 PrinterFont(printer.Page().DotsPerInch));
            },
            error);
    }
    notice.Close();
    copy.ReleasePixels(); // the hidden copy holds a page only while it prints
    if (failed)
        services().dialogs.MessageBox(PrintFailedText(FileAccess().language, error), "QUORVEL",
                                      MsgIcon::Error, MsgButtons::Ok);
}

void TForm1::PrintText(const LineBuffer& text) {
    PrintDialog1.MinPage = PrintDialog1.MaxPage = 0;
    if (!PrintDialog1.Execute()) return;
    std::string error;
    for (const TextPrintPage& page : TextPrintPages(text, services().printer.Page())) {
        bool printed = PrintJob(
            [&](Printer& printer) {
                for (const PrintedLine& line : page.Lines)
                    printer.DrawText(line.X, line.Y, line.Text, page.Font);
            },
            error);
        if (!printed) {
            services().dialogs.MessageBox(PrintFailedText(FileAccess().language, error), "QUORVEL",
                                          MsgIcon::Error, MsgButtons::Ok);
            return;
        }
    }
}

} // namespace quorvel
