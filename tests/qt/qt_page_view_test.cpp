// The page pictures as the Qt view shows them: texts in the canvas's own
// pixels, drawn in the painter's order, and only what changed shown again.
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>

#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/grafcet_painter.h"
#include "editor/page_style.h"
#include "platform/fake/fake_services.h"
#include "platform/qt/qt_form_view.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text_painter.h"

namespace quorvel {
namespace {

// The side of a page cell in pixels. Column c starts at x = c * S and row r at y = r * S, so
// column 3 starts at 147.
constexpr int S = 49;

// A form filled by one picture of 20 by 10 cells, 980 by 490 pixels. Form, control and canvas have
// the same size, so a pixel of the canvas is the same pixel of the grabbed widget.
class PictureForm : public Form {
  public:
    explicit PictureForm(Services& s) : Form(s, "TFormPicture") {
        ClientWidth = 20 * S;
        ClientHeight = 10 * S;
        Picture.SetBounds(0, 0, 20 * S, 10 * S);
        Picture.Canvas.SetSize(20 * S, 10 * S);
    }
    Image& Picture = Add<Image>("Image1", this);
};

// Takes the first widget of that name in any top-level window, so only one form with an Image1
// should exist at a time.
QWidget* PictureWidget() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* widget = top->findChild<QWidget*>("Image1")) return widget;
    return nullptr;
}

// Records the rectangles the picture is asked to paint.
class PaintLog : public QObject {
  public:
    std::vector<QRect> rects;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(e)->rect());
        // False passes the event on, so the picture still paints itself while it is being watched.
        return false;
    }
};

// Shows the form for the length of a test. The first paint is over when the constructor returns,
// so a log started afterwards holds only what the test causes. The destructor hides the form while
// host and form both still exist.
struct ShownPicture {
    ShownPicture() {
        host.ShowForm(form);
        host.SyncAll();
        QApplication::processEvents();
    }
    ~ShownPicture() { host.HideForm(form); }
    FakeServices fake;
    QtHost host{fake.app};
    PictureForm form{fake.services};
};

std::string Padded(const std::string& marker, std::size_t length, const std::string& field) {
    // The marker is padded first, so that column 20 exists when the field goes in.
    std::string text = PaddedTo(marker, length);
    InsertAtColumn(text, 20, field);
    return text;
}

TEST(QtPageView, ALaterCellCoversTheLongTextOfAnEarlierOneOnTheShownPage) {
    ShownPicture shown;
    // The middle of row 2: 2 * 49 + 24 = 122.
    const int r = 2, ym = r * S + S / 2;
    LineBuffer doc;
    doc.Assign(std::vector<std::string>(850));
    // A condition far too long for its cell in column 0, so its text runs on to the right, towards
    // the origin set in column 3 of the same row.
    doc.Set(GrafcetCellLine(0, r),
            Padded("Transition*", 133, "(MARCHE).(_ARRET)+(CAPTEUR1).(CAPTEUR2)+(BP3)"));
    doc.Set(GrafcetCellLine(3, r), Padded("Origine*", 36, "5"));
    TCanvas marker;
    marker.SetSize(49, 49);
    // Plain red occurs nowhere else on this page, so a red pixel can only come from the marker.
    marker.Brush.Color = clRed;
    marker.FillRect(0, 0, 49, 49);
    shown.host.Dispatch([&] { PaintGrafcetPage(shown.form.Picture.Canvas, doc, S, marker); });
    QApplication::processEvents();
    QWidget* widget = PictureWidget();
    ASSERT_NE(widget, nullptr);
    QImage page = widget->grab().toImage();

    // The sampled part is x 51 to 97 and y 118 to 127, inside column 1. The mask drops the alpha
    // byte, so that only the colour is compared.
    std::set<QRgb> band; // the text's part in the cell right of the transition
    for (int x = S + 2; x < 2 * S; ++x)
        for (int y = ym - 4; y < ym + 6; ++y)
            band.insert(page.pixel(x, y) & 0xFFFFFF);
    EXPECT_TRUE(band.count(0x000000)) << "the text is shown";
    // Smoothed letters would add shades between the two colours, so an exact match also shows that
    // the text is drawn without smoothing.
    EXPECT_EQ(band, (std::set<QRgb>{0x000000, 0xA6CAF0})) << "in two colours only";
    // The origin's marker picture is drawn after the text and covers it.
    EXPECT_EQ(page.pixel(3 * S + 1, ym) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(page.pixel(3 * S + 1, ym + 3) & 0xFFFFFF, 0xFF0000u);
}

TEST(QtPageView, TextsKeepTheCanvasColoursAsTheyAre) {
    ShownPicture shown;
    TCanvas& canvas = shown.form.Picture.Canvas;
    canvas.Brush.Color = kPageColour;
    canvas.Font.Name = "Terminal";
    canvas.Font.Height = 9;
    canvas.TextOut(10, 10, "Etape 12");
    // White is the canvas outside the text, the page colour is the box behind the letters and
    // black the letters. Any blending would add a fourth colour.
    std::set<TColor> colours;
    for (int y = 5; y < 30; ++y)
        for (int x = 5; x < 120; ++x)
            colours.insert(canvas.Pixel(x, y));
    EXPECT_EQ(colours, (std::set<TColor>{clWhite, kPageColour, clBlack}));
    EXPECT_EQ(canvas.Pixel(10, 10), kPageColour); // the opaque background
}

TEST(QtPageView, OnlyTheChangedPartIsPaintedAndAHiddenPictureNotAtAll) {
    ShownPicture shown;
    QWidget* widget = PictureWidget();
    ASSERT_NE(widget, nullptr);
    PaintLog log;
    widget->installEventFilter(&log);
    shown.host.Dispatch([&] {
        TCanvas& canvas = shown.form.Picture.Canvas;
        canvas.Pen.Width = 1;
        canvas.MoveTo(100, 40);
        canvas.LineTo(110, 40);
    });
    QApplication::processEvents();
    // Without this the loop below would pass even if nothing had been painted.
    ASSERT_FALSE(log.rects.empty());
    // The line runs from x 100 to 110 at y 40. The rectangle allows x 99 to 111 and y 39 to 41,
    // one pixel more on each side.
    for (const QRect& rect : log.rects)
        EXPECT_TRUE(QRect(99, 39, 13, 3).contains(rect))
            << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    log.rects.clear();
    // Hiding and drawing happen in the same Dispatch, so the changed pixel must not cause a paint
    // even though the picture was visible when the call began.
    shown.host.Dispatch([&] {
        shown.form.Picture.Visible = false;
        shown.form.Picture.Canvas.SetPixel(3, 3, clRed);
    });
    QApplication::processEvents();
    EXPECT_TRUE(log.rects.empty());
    widget->removeEventFilter(&log);
}

TEST(QtPageView, ThePictureIsShownFromItsOwnPixelsByPaletteOrByColour) {
    ShownPicture shown;
    QWidget* widget = PictureWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->grab().toImage().pixel(7, 7) & 0xFFFFFF, 0xFFFFFFu); // nothing drawn yet
    TCanvas& canvas = shown.form.Picture.Canvas;
    shown.host.Dispatch([&] {
        canvas.Brush.Color = clRed;
        canvas.FillRect(5, 5, 10, 10);
    });
    QApplication::processEvents();
    // The addresses are compared, not the contents: the image must lie directly over the canvas's
    // own rows.
    EXPECT_EQ(CanvasImage(canvas).constBits(), canvas.SlotRows()); // no copy
    EXPECT_EQ(widget->grab().toImage().pixel(7, 7) & 0xFFFFFF, 0xFF0000u);
    // 300 different colours are more than 256 palette entries can hold, so the canvas has to go
    // over to a colour for each pixel, which ColourRows then gives.
    shown.host.Dispatch([&] {
        for (int k = 0; k < 300; ++k)
            canvas.SetPixel(20 + k, 30, 0x000100 * (k + 1)); // past the palette
    });
    QApplication::processEvents();
    ASSERT_NE(canvas.ColourRows(), nullptr);
    EXPECT_EQ(CanvasImage(canvas).constBits(), reinterpret_cast<const uchar*>(canvas.ColourRows()));
    QImage shownImage = widget->grab().toImage();
    // The red drawn while the palette was in use must survive the change.
    EXPECT_EQ(shownImage.pixel(7, 7) & 0xFFFFFF, 0xFF0000u);
    // The first and last colours, and k = 255, where 0x000100 * 256 = 0x010000 carries from the
    // middle byte into the next one.
    for (int k : {0, 255, 299})
        EXPECT_EQ(shownImage.pixel(20 + k, 30) & 0xFFFFFF,
                  ToQColor(0x000100 * (k + 1)).rgb() & 0xFFFFFF)
            << k;
}

} // namespace
} // namespace quorvel
