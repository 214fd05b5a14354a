/*
 * Prints jobs through Qt, to a printer of the print system or to a PDF file. ChoosePrinter or
 * ChooseFile sets the target and restarts the job count. BeginJob then names the output and opens
 * a painter on the one QPrinter that Device keeps; the drawing calls use that painter and EndJob
 * closes it. Without a painter the drawing calls do nothing and EndJob reports an error.
 */
#include "platform/qt/qt_printer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "platform/qt/qt_form_view.h"
#include "platform/qt/qt_host.h"
#include "platform/text_codec.h"

namespace quorvel {

QString NumberedFileName(const QString& chosen, int job) {
    if (job <= 1) return chosen;
    QFileInfo info(chosen);
    // Only the last suffix is split off: job 2 of "plan.tar.gz" becomes "plan.tar-2.gz", and job 2
    // of "plan" becomes "plan-2".
    QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(base + "-" + QString::number(job) + suffix);
}

QtPrinter::QtPrinter(QtHost* host) : host_(host) {}

QPrinter& QtPrinter::Device() const {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

// An active painter has to be ended while its device still exists; this body runs before the
// members are destroyed.
QtPrinter::~QtPrinter() {
    if (painter_ && painter_->isActive()) painter_->end();
}

bool QtPrinter::ChoosePrinter(const PrintDialogRequest& request) {
    QPrinter& printer = Device();
    // Without an installed printer the dialog offers a PDF file; it is
    // proposed in the user's home folder rather than wherever the program
    // was started.
    if (QPrinterInfo::availablePrinters().isEmpty() && printer.outputFileName().isEmpty())
        printer.setOutputFileName(QDir::home().filePath("QUORVEL.pdf"));
    printer.setCopyCount(std::max(1, request.Copies));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setMinMax(request.MinPage, request.MaxPage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange,
                     request.AllowPageNumbers && request.MaxPage > request.MinPage);
    if (RunModalLoop(host_, [&] { return dialog.exec(); }) != QDialog::Accepted) return false;
    // Reached only after the dialog was accepted, so a cancelled one leaves the earlier file and
    // job count in force.
    chosenFile_ =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    jobs_ = 0;
    return true;
}

void QtPrinter::ChooseFile(const std::string& path) {
    QPrinter& printer = Device();
    printer.setOutputFormat(QPrinter::PdfFormat);
    chosenFile_ = QString::fromStdString(Cp1252ToUtf8(path));
    printer.setOutputFileName(chosenFile_);
    jobs_ = 0;
}

PrinterPage QtPrinter::Page() const {
    QPrinter& printer = Device();
    // The printable area in device pixels, with the page margins already taken off.
    QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    return {printer.resolution(), area.width(), area.height()};
}

QString QtPrinter::JobFileName() const {
    return NumberedFileName(chosenFile_, jobs_);
}

bool QtPrinter::BeginJob(const std::string& title, std::string& error) {
    QPrinter& printer = Device();
    // Counted before the name is made, so the first job is 1 and keeps the chosen name. A job that
    // fails below has still used up its number.
    ++jobs_;
    printer.setDocName(ToQt(title));
    if (!chosenFile_.isEmpty()) {
        QString file = JobFileName();
        printer.setOutputFileName(file);
        // Opening for writing creates or empties the file, so an unwritable path is reported here
        // with its reason; QPainter::begin would only return false.
        QFile probe(file);
        if (!probe.open(QIODevice::WriteOnly)) {
            error = Utf8ToCp1252(("\"" + file + "\" : " + probe.errorString()).toStdString());
            return false;
        }
        probe.close();
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer)) {
        painter_.reset();
        error = printer.printerName().isEmpty()
                    ? std::string("no printer is available")
                    : Utf8ToCp1252(("\"" + printer.printerName() + "\"").toStdString()) +
                          " does not accept the job";
        return false;
    }
    return true;
}

void QtPrinter::DrawPicture(const TCanvas& picture, const TRect& source, const TRect& destination) {
    if (!painter_) return;
    QRect from(source.Left, source.Top, source.Width(), source.Height());
    QRect to(destination.Left, destination.Top, destination.Width(), destination.Height());
    painter_->drawImage(to, ToQImage(picture), from);
}

void QtPrinter::DrawText(int x, int y, const std::string& text, const TFont& font) {
    if (!painter_) return;
    QFont qfont = ToQFont(font);
    painter_->setFont(qfont);
    painter_->setPen(ToQColor(font.Color));
    // Qt draws from the baseline while y is the top of the text, so the ascent is added: y 100
    // with an ascent of 50 draws at 150. The metrics are taken for the printer, whose resolution
    // differs from the screen's.
    painter_->drawText(x, y + QFontMetrics(qfont, &Device()).ascent(), ToQt(text));
}

bool QtPrinter::EndJob(std::string& error) {
    QPrinter& printer = Device();
    if (!painter_) {
        error = "the job was not begun";
        return false;
    }
    bool ended = painter_->end();
    painter_.reset();
    if (!ended || printer.printerState() == QPrinter::Error) {
        error = "the print system reported an error";
        return false;
    }
    return true;
}

} // namespace quorvel
