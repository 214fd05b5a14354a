#pragma once
#include <QPrinter>
#include <QString>
#include <memory>

#include "platform/printer.h"

class QPainter;

namespace quorvel {

class QtHost;

// The printer of Qt: a printer of the print system or, where none is
// installed, a PDF file, as the print dialog offers. A PDF file holds one
// job; the later jobs of one choice go to files numbered after it
// ("plan.pdf", "plan-2.pdf", ...), so that no page overwrites another.
class QtPrinter : public Printer {
  public:
    // With the host that shows the forms, the windows are brought up to
    // date before the print dialog opens and while it is up.
    explicit QtPrinter(QtHost* host = nullptr);
    ~QtPrinter() override;

    bool ChoosePrinter(const PrintDialogRequest& request) override;
    PrinterPage Page() const override;
    bool BeginJob(const std::string& title, std::string& error) override;
    void DrawPicture(const TCanvas& picture, const TRect& source,
                     const TRect& destination) override;
    void DrawText(int x, int y, const std::string& text, const TFont& font) override;
    bool EndJob(std::string& error) override;

    // The choice of printing to a PDF file, as the dialog makes it.
    void ChooseFile(const std::string& path);

  private:
    QString JobFileName() const;
    // The printer is made at its first use: making it loads the print
    // system's plugin and asks it for its printers, which would otherwise
    // delay the program's start.
    QPrinter& Device() const;

    QtHost* host_;
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString chosenFile_; // empty when printing to a printer
    int jobs_ = 0;       // begun since the choice
};

// The name of the n-th job's file (n from 1) when printing to a file.
QString NumberedFileName(const QString& chosen, int job);

} // namespace quorvel
