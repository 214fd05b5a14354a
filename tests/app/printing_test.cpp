/*
 * Prints charts and texts through the main window and inspects the jobs recorded by a fake
 * printer. For a chart, the page choice dialog is answered first, then the printer dialog, and
 * each checked page becomes a job with one picture and a page label. A text tab skips the page
 * choice and is cut into jobs of sixty lines. Answers and failures must be set up before the print
 * command, since the whole printing runs inside that click. The picture checks compare pixels and
 * rectangles computed from the cell size in pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app_fixture.h"
#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/page_style.h"

namespace quorvel {
namespace {

class PrintingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = &f.Start();
        // The notice is gone once the click returns, so its state is noted at the moment each job
        // begins.
        f.fake.printer.OnBeginJob = [this] { noticeShownAtJobs.push_back(notice().Showing()); };
    }

    void Open(const std::string& header,
              const std::vector<std::pair<std::size_t, std::string>>& lines) {
        f.OpenProject(header, lines);
    }

    // Answers the page choice with these pages checked (or Cancel).
    void ChoosePages(std::vector<int> pages, int result = 1) {
        // The pages are captured by value because the callback runs later, when the dialog is
        // shown. The preview width and the third page box are read at that moment.
        f.fake.host.AnswerModal("TForm20", [this, pages, result](Form&) {
            TForm20& choice = f.windows->Form20;
            previewShown = choice.Image1.Canvas.Width();
            pageThreeShown = choice.CheckBox3.Visible;
            CheckBox* boxes[] = {&choice.CheckBox1, &choice.CheckBox2, &choice.CheckBox3,
                                 &choice.CheckBox4};
            // Pages count from 1 and the array from 0: page 2 clicks boxes[1]. A page outside 1 to
            // 4 would read past the array.
            for (int k : pages)
                boxes[k - 1]->UserClick();
            (result == 1 ? choice.BitBtn1 : choice.BitBtn2).UserClick();
            // The value comes from the button just clicked, so the button's own result is tested
            // too and not one supplied here.
            return choice.ModalResult;
        });
    }

    // Puts the number at column 20 of a step cell, where the drawing expects to read it.
    static std::string Step(int number) {
        std::string text = PaddedTo("Etape*", 81);
        InsertAtColumn(text, 20, std::to_string(number));
        return text;
    }

    static bool HasColour(const TCanvas& canvas, TColor colour) {
        const std::vector<TColor> pixels = canvas.Colours();
        return std::count(pixels.begin(), pixels.end(), colour) > 0;
    }

    TForm6& notice() { return f.windows->Form6; }
    std::vector<PrintJob>& jobs() { return f.fake.printer.Jobs; }

    AppFixture f;
    TForm1* form = nullptr;
    // One entry per job begun; comparing the whole vector therefore checks the number of jobs as
    // well.
    std::vector<bool> noticeShownAtJobs;
    int previewShown = 0;
    // Starts true so that the Grafcet test, which expects false, fails if the page choice was
    // never shown.
    bool pageThreeShown = true;
};

TEST_F(PrintingTest, AGrafcetWithOnlyPageTwoCheckedPrintsTheLowerHalfInOneJob) {
    // G is the cell size in pixels and f3 the enlargement step used in the printed sizes.
    const int G = 49, f3 = 3;
    // Row 25 belongs to the second page, which starts at row 20, so the step must appear five rows
    // down in the picture.
    Open("G ATmega8535", {{GrafcetCellLine(3, 25), Step(7)}});
    ChoosePages({2});
    form->ImprimerSchmatisation1.UserClick();

    EXPECT_EQ(previewShown, 3 * G);
    EXPECT_FALSE(pageThreeShown);
    ASSERT_EQ(f.fake.printer.Requests.size(), 1u);
    EXPECT_EQ(f.fake.printer.Requests[0].MinPage, 0);
    EXPECT_EQ(f.fake.printer.Requests[0].MaxPage, 0);
    ASSERT_EQ(jobs().size(), 1u);
    const PrintJob& job = jobs()[0];
    EXPECT_EQ(job.Title, "QUORVEL");
    EXPECT_TRUE(job.Ended);
    ASSERT_EQ(job.Pictures.size(), 1u);
    const PrintedPicture& picture = job.Pictures[0];
    // The lower half of the chart: rows 20 to 40 of 20 columns, or pixels 980 to 1960 downwards.
    EXPECT_EQ(picture.Source, (TRect{0, 20 * G, 20 * G, 40 * G}));
    // The square of 980 pixels is enlarged to 16 * 3 * 49 = 2352, which is 2.4 times in both
    // directions.
    EXPECT_EQ(picture.Destination, (TRect{0, 0, 16 * f3 * G, 16 * f3 * G}));
    // The step of row 25, drawn black, without the page colour or the grid dots.
    EXPECT_EQ(picture.Picture.Pixel(3 * G + 20, 5 * G + 6), clBlack);
    EXPECT_FALSE(HasColour(picture.Picture, kPageColour));
    EXPECT_EQ(picture.Picture.Pixel(10 * G, 10 * G), clWhite);
    ASSERT_EQ(job.Texts.size(), 1u);
    EXPECT_EQ(job.Texts[0].Text, "PAGE N\xb0"
                                 "2");
    // The label starts at 7 * 3 * 49 = 1029 across and 10 units under the lower edge of the
    // picture, at 2362.
    EXPECT_EQ(job.Texts[0].X, 7 * f3 * G);
    EXPECT_EQ(job.Texts[0].Y, 16 * f3 * G + 10);
    // The notice is up while the pages print, and gone afterwards.
    EXPECT_EQ(noticeShownAtJobs, std::vector<bool>{true});
    EXPECT_FALSE(notice().Showing());
    EXPECT_EQ(f.fake.printer.Misuses, 0);
    // The page shown keeps its colour.
    EXPECT_EQ(form->Image1.Canvas.Pixel(1, 1), kPageColour);
}

TEST_F(PrintingTest, TheCellCursorOfThePageShownIsNotPrinted) {
    const int G = 49;
    Open("G ATmega8535", {});
    f.fake.host.Advance(200); // the timer draws the red cursor at cell (9, 21)
    // Makes sure the cursor really is on the page shown; without it the search for red below would
    // pass for nothing. Row 21 is in the lower half, hence page 2.
    ASSERT_EQ(form->Image1.Canvas.Pixel(9 * G + 2, 21 * G + 2), clRed);
    ChoosePages({2});
    form->ImprimerSchmatisation1.UserClick();
    ASSERT_EQ(jobs().size(), 1u);
    EXPECT_FALSE(HasColour(jobs()[0].Pictures[0].Picture, clRed));
}

TEST_F(PrintingTest, AFlowchartOfTenColumnsPrintsFourJobsOfTwentyRows) {
    const int W = 98, H = 73;
    Open("O ATmega8535", {{45, PaddedTo("", 210)}, {CellLineIndex(0, 2, 1, 50), "Orga vertical"}});
    ASSERT_EQ(form->PageFormatFactor, 2);
    EXPECT_FALSE(form->Image38.Canvas.HoldsPixels()); // the hidden print copy, unused yet
    ChoosePages({1, 2, 3, 4});
    // Enabled by hand, so the click does not depend on the state the window gave the button.
    form->BitBtn4.Enabled = true;
    form->BitBtn4.UserClick();

    EXPECT_TRUE(pageThreeShown);
    ASSERT_EQ(jobs().size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const PrintJob& job = jobs()[k];
        ASSERT_EQ(job.Pictures.size(), 1u);
        // Job k covers rows 20k to 20k + 20: for the third job, k = 2, that is pixels 2920 to
        // 4380, over a width of ten columns.
        EXPECT_EQ(job.Pictures[0].Source, (TRect{0, 20 * k * H, 10 * W, 20 * (k + 1) * H}));
        EXPECT_EQ(job.Texts[0].Text, "PAGE N\xb0" + std::to_string(k + 1));
        EXPECT_FALSE(HasColour(job.Pictures[0].Picture, kPageColour));
    }
    // The symbol of row 50 is on the third page, 10 rows down.
    EXPECT_EQ(jobs()[2].Pictures[0].Picture.Pixel(W + W / 2, 10 * H + 10), clBlack);
    // The size given for printing can still be read although the pixels themselves are released.
    EXPECT_EQ(form->Image38.Canvas.Width(), 10 * W);
    EXPECT_FALSE(form->Image38.Canvas.HoldsPixels()); // given back once printed
}

TEST_F(PrintingTest, AFlowchartPrintsTheInterruptPageShown) {
    const int W = 98, H = 73;
    // The symbol sits on page 2 alone, in its first cell, so a black pixel there shows that the
    // interrupt page was printed and not the main one.
    Open("O ATmega8535", {{45, PaddedTo("", 210)}, {CellLineIndex(2, 2, 0, 0), "Orga horizontal"}});
    form->CurrentFlowPage = 2;
    form->RedrawInterruptPage();
    ChoosePages({1});
    form->ImprimerSchmatisation1.UserClick();
    ASSERT_EQ(jobs().size(), 1u);
    EXPECT_EQ(jobs()[0].Pictures[0].Picture.Pixel(5, H / 2), clBlack);
    // Ten by twenty cells become 21 by 42, an enlargement of 2.1 in both directions, so the
    // proportions are kept.
    EXPECT_EQ(jobs()[0].Pictures[0].Destination, (TRect{0, 0, 21 * W, 42 * H}));
}

TEST_F(PrintingTest, CancellingEitherDialogPrintsNothing) {
    Open("G ATmega8535", {});
    ChoosePages({1}, 2);
    form->ImprimerSchmatisation1.UserClick();
    // The page choice comes before the printer dialog: cancelling the first means the second is
    // never asked for.
    EXPECT_TRUE(f.fake.printer.Requests.empty());

    ChoosePages({1});
    // This time the page choice is accepted and the printer dialog refused, so one request is
    // recorded and no job.
    f.fake.printer.Answers.push_back(false);
    form->ImprimerSchmatisation1.UserClick();
    EXPECT_EQ(f.fake.printer.Requests.size(), 1u);
    EXPECT_TRUE(jobs().empty());
    EXPECT_FALSE(notice().Showing());

    // No page checked: nothing to print, and the notice closes again.
    ChoosePages({});
    form->ImprimerSchmatisation1.UserClick();
    EXPECT_TRUE(jobs().empty());
    EXPECT_FALSE(notice().Showing());
}

TEST_F(PrintingTest, TheCTextPrintsSixtyLinesAJob) {
    Open("G ATmega8535", {});
    // One line more than a job holds, the smallest text that needs a second job.
    for (int i = 0; i < 61; ++i)
        form->CodeText.Append("ligne " + std::to_string(i));
    form->PageTabs.TabIndex = 1;
    ASSERT_EQ(form->SelectedPageTab().Role, TabRole::CText);
    form->ImprimerSchmatisation1.UserClick();

    const auto& shown = f.fake.host.ModalLog();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "TForm20"), 0); // no page choice
    ASSERT_EQ(jobs().size(), 2u);
    ASSERT_EQ(jobs()[0].Texts.size(), 60u);
    EXPECT_EQ(jobs()[0].Texts[59].Text, "ligne 59");
    // Lines are 18 * 3 = 54 units apart, so the sixtieth starts at 59 * 54 = 3186. The next job
    // begins again at 0.
    EXPECT_EQ(jobs()[0].Texts[59].Y, 59 * 18 * 3);
    EXPECT_EQ(jobs()[0].Texts[0].Font.Height, 16 * 3);
    ASSERT_EQ(jobs()[1].Texts.size(), 1u);
    EXPECT_EQ(jobs()[1].Texts[0].Text, "ligne 60");
    EXPECT_EQ(jobs()[1].Texts[0].Y, 0);
    for (const PrintJob& job : jobs())
        EXPECT_TRUE(job.Title == "QUORVEL" && job.Ended && job.Pictures.empty());
    // Two jobs, neither with the notice up: it belongs to the printing of charts.
    EXPECT_EQ(noticeShownAtJobs, (std::vector<bool>{false, false}));
}

TEST_F(PrintingTest, TheAlgorithmTabPrintsTheAlgorithmAndAnEmptyTextNothing) {
    Open("O ATmega8535", {});
    form->AlgorithmText.Append("DEBUT");
    form->CodeText.Append("void main(void)");
    auto& tabs = form->PageTabs.Tabs;
    // Found by its caption, because the position depends on which tabs the project shows.
    form->PageTabs.TabIndex =
        static_cast<int>(std::find(tabs.begin(), tabs.end(), "Algorithme") - tabs.begin());
    ASSERT_EQ(form->SelectedPageTab().Role, TabRole::Algorithm);
    form->ImprimerSchmatisation1.UserClick();
    ASSERT_EQ(jobs().size(), 1u);
    ASSERT_EQ(jobs()[0].Texts.size(), 1u);
    EXPECT_EQ(jobs()[0].Texts[0].Text, "DEBUT");

    form->AlgorithmText.Clear();
    form->ImprimerSchmatisation1.UserClick();
    // The printer dialog is still asked for with an empty text, but no job is begun.
    EXPECT_EQ(f.fake.printer.Requests.size(), 2u);
    EXPECT_EQ(jobs().size(), 1u);
}

TEST_F(PrintingTest, AFailedJobIsReportedAndEndsThePrinting) {
    Open("G ATmega8535", {});
    // 150 lines would need three jobs, of 60, 60 and 30 lines.
    for (int i = 0; i < 150; ++i)
        form->CodeText.Append("x");
    form->PageTabs.TabIndex = 1;
    // Jobs are counted from 0, so the second one fails when it ends, after its lines were sent.
    f.fake.printer.FailEndOfJob = 1;
    form->ImprimerSchmatisation1.UserClick();
    EXPECT_EQ(jobs().size(), 2u); // the third page is not tried
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.fake.dialogs.Messages[0].Text,
              "L'impression a \xe9"
              "chou\xe9 : the paper ran out. Les pages d\xe9j\xe0 imprim\xe9"
              "es le restent.");
    EXPECT_EQ(f.fake.dialogs.Messages[0].Icon, MsgIcon::Error);

    // A picture job that cannot begin: the notice closes, the message tells why.
    f.fake.dialogs.Messages.clear();
    form->PageTabs.TabIndex = 0;
    // The count goes on from the first printing: jobs 0 and 1 exist already, page 1 becomes job 2
    // and page 2 is job 3, which is refused.
    f.fake.printer.FailBeginOfJob = 3;
    ChoosePages({1, 2});
    form->ImprimerSchmatisation1.UserClick();
    EXPECT_EQ(jobs().size(), 3u); // page 1 printed, page 2 refused
    EXPECT_FALSE(notice().Showing());
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_NE(f.fake.dialogs.Messages[0].Text.find("off line"), std::string::npos);
    EXPECT_EQ(f.fake.printer.Misuses, 0);
}

TEST_F(PrintingTest, TheDialogFitsTheLargerPreviewsOfAWideScreen) {
    // A window of its own, because the screen size is given when the fixture is built. Cells are
    // 62 pixels wide here instead of 49.
    AppFixture wide("AVR", "Normal", {1280, 1024});
    TForm1& main = wide.Start();
    wide.OpenProject("G ATmega8535", {});
    TForm20& choice = wide.windows->Form20;
    wide.fake.host.AnswerModal("TForm20", [](Form&) { return 2; });
    main.ImprimerSchmatisation1.UserClick();
    const int G = 62;
    // Two previews of 3 * 62 = 186 pixels and 24 for the margins make 396. The second begins at
    // 186 + 16 = 202 and ends at 388, leaving 8 on its right.
    EXPECT_EQ(choice.ClientWidth, 6 * G + 24);
    EXPECT_EQ(choice.Image2.Left, 3 * G + 16);
    // What lies under the previews must move down with their height, and the window must grow
    // until the buttons fit.
    EXPECT_GT(choice.CheckBox1.Top, choice.Image1.Top + choice.Image1.Height);
    EXPECT_GT(choice.BitBtn1.Top, choice.Label1.Top + choice.Label1.Height);
    EXPECT_GE(choice.ClientHeight, choice.BitBtn1.Top + choice.BitBtn1.Height);
}

} // namespace
} // namespace quorvel
