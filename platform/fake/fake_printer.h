#pragma once
// A printer that records every job, picture and text, with a scripted print
// dialog and failures on demand.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace quorvel {

struct PrintedPicture {
    TRect Source, Destination;
    TCanvas Picture; // the source rectangle as it was sent, pixel for pixel
};

struct PrintedText {
    int X = 0, Y = 0;
    std::string Text;
    TFont Font;
};

struct PrintJob {
    std::string Title;
    std::vector<PrintedPicture> Pictures;
    std::vector<PrintedText> Texts;
    bool Ended = false;
};

class FakePrinter : public Printer {
  public:
    // Answers of the print dialog (true: a printer chosen); unanswered
    // dialogs choose the printer.
    std::deque<bool> Answers;
    std::vector<PrintDialogRequest> Requests;
    // A 300 dpi printer with the printable area of an A4 sheet.
    PrinterPage Paper{300, 2480, 3508};
    std::vector<PrintJob> Jobs;
    // The job (counted from 0) whose beginning or end fails, -1 for none.
    int FailBeginOfJob = -1;
    int FailEndOfJob = -1;
    // Drawings outside a job and jobs begun twice.
    int Misuses = 0;
    // Runs as each job begins, to look at the program meanwhile.
    std::function<void()> OnBeginJob;

    bool ChoosePrinter(const PrintDialogRequest& request) override {
        Requests.push_back(request);
        if (Answers.empty()) return true;
        bool chosen = Answers.front();
        Answers.pop_front();
        return chosen;
    }
    PrinterPage Page() const override { return Paper; }
    bool BeginJob(const std::string& title, std::string& error) override {
        if (open_) ++Misuses;
        if (OnBeginJob) OnBeginJob();
        if (attempts_++ == FailBeginOfJob) {
            error = "the printer is off line";
            return false;
        }
        Jobs.push_back({title, {}, {}, false});
        open_ = true;
        return true;
    }
    void DrawPicture(const TCanvas& picture, const TRect& source,
                     const TRect& destination) override {
        if (!open_) {
            ++Misuses;
            return;
        }
        PrintedPicture printed{source, destination, {}};
        printed.Picture.SetSize(source.Width(), source.Height());
        printed.Picture.CopyRect({0, 0, source.Width(), source.Height()}, picture, source);
        Jobs.back().Pictures.push_back(std::move(printed));
    }
    void DrawText(int x, int y, const std::string& text, const TFont& font) override {
        if (!open_) {
            ++Misuses;
            return;
        }
        Jobs.back().Texts.push_back({x, y, text, font});
    }
    bool EndJob(std::string& error) override {
        if (!open_) ++Misuses;
        open_ = false;
        if (static_cast<int>(Jobs.size()) - 1 == FailEndOfJob) {
            error = "the paper ran out";
            return false;
        }
        if (!Jobs.empty()) Jobs.back().Ended = true;
        return true;
    }

  private:
    bool open_ = false;
    int attempts_ = 0;
};

} // namespace quorvel
