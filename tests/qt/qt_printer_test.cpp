/*
 * Prints to PDF files in a temporary folder and tells a written file by its first four bytes,
 * "%PDF". A file is chosen once, then each job runs from BeginJob through the drawing to EndJob,
 * and a later job gets a numbered name beside the first. The failing paths are covered too: a
 * folder that doesn't exist and a print dialog that is cancelled.
 */
#include "platform/qt/qt_printer.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace quorvel {
namespace {

// A missing file reads as an empty string and a short one as what it holds, so the comparison
// simply fails.
std::string Head(const std::string& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string TempFolder() {
    // mkdtemp writes the folder's real name over the X's, so the pattern has to be a writable
    // array.
    char pattern[] = "/tmp/quorvel-print-XXXXXX";
    return std::string(::mkdtemp(pattern)) + "/";
}

// A page picture and a caption printed to a PDF file, then a second job,
// which goes to a file of its own instead of replacing the first.
TEST(QtPrinter, PrintsEachJobToItsOwnPdfFile) {
    ASSERT_NE(QApplication::instance(), nullptr);
    std::string folder = TempFolder();
    QtPrinter printer;
    printer.ChooseFile(folder + "plan.pdf");
    PrinterPage page = printer.Page();
    EXPECT_GE(page.DotsPerInch, 300);
    EXPECT_GT(page.Width, 0);
    EXPECT_GT(page.Height, page.Width);

    TCanvas picture;
    picture.SetSize(40, 30);
    picture.Brush.Color = clBlack;
    picture.FillRect(5, 5, 20, 20);
    picture.TextOut(2, 22, "E1");
    for (int job = 0; job < 2; ++job) {
        std::string error;
        ASSERT_TRUE(printer.BeginJob("QUORVEL", error)) << error;
        // The picture is enlarged ten times, from 40 by 30 to 400 by 300, and the caption goes
        // below it at y 310.
        printer.DrawPicture(picture, {0, 0, 40, 30}, {0, 0, 400, 300});
        TFont font;
        font.Height = 48;
        // The literal is split because "\xb01" would be read as one longer hexadecimal code.
        printer.DrawText(200, 310,
                         "PAGE N\xb0"
                         "1",
                         font);
        ASSERT_TRUE(printer.EndJob(error)) << error;
    }
    EXPECT_EQ(Head(folder + "plan.pdf", 4), "%PDF");
    EXPECT_EQ(Head(folder + "plan-2.pdf", 4), "%PDF");
}

TEST(QtPrinter, AFileThatCannotBeWrittenFailsWithItsName) {
    QtPrinter printer;
    printer.ChooseFile("/nonexistent-folder/plan.pdf");
    std::string error;
    EXPECT_FALSE(printer.BeginJob("QUORVEL", error));
    EXPECT_NE(error.find("/nonexistent-folder/plan.pdf"), std::string::npos) << error;
    // A job that never began can't be ended either.
    EXPECT_FALSE(printer.EndJob(error));
}

// The number goes before the extension, or to the end of a name without one. The first job keeps
// the name as chosen.
TEST(QtPrinter, NumbersTheFilesOfLaterJobs) {
    EXPECT_EQ(NumberedFileName("/t/plan.pdf", 1), "/t/plan.pdf");
    EXPECT_EQ(NumberedFileName("/t/plan.pdf", 3), "/t/plan-3.pdf");
    EXPECT_EQ(NumberedFileName("/t/plan", 2), "/t/plan-2");
}

TEST(QtPrinter, CancellingThePrintDialogChoosesNothing) {
    QtPrinter printer;
    // Set before the dialog opens, because ChoosePrinter doesn't return until the dialog is
    // closed.
    QTimer::singleShot(100, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    EXPECT_FALSE(printer.ChoosePrinter({true, 0, 0, 1}));
}

} // namespace
} // namespace quorvel
