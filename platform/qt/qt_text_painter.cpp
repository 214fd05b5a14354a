/*
 * Turns a text into a mask of the pixels its letters cover. The text is measured, its box is
 * clipped to the picture, the letters are drawn into an off-screen image of that box, and the
 * image is read back pixel by pixel.
 */
#include "platform/qt/qt_text_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/qt/qt_form_view.h"

namespace quorvel {

TextInk QtTextPainter::Render(int x, int y, std::string_view text, const TFont& font, int width,
                              int height) const {
    if (width <= 0 || height <= 0 || text.empty()) return {};
    QFont qfont = ToQFont(font);
    qfont.setStyleStrategy(QFont::NoAntialias);
    QString shown = ToQt(std::string(text));
    QFontMetrics metrics(qfont);
    QRect box = QRect(x, y, metrics.horizontalAdvance(shown), metrics.height())
                    .intersected(QRect(0, 0, width, height));
    if (box.isEmpty()) return {};
    // The letters in white on black, over the box only.
    QImage letters(box.size(), QImage::Format_RGB32);
    letters.fill(Qt::black);
    {
        QPainter painter(&letters);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(qfont);
        painter.setPen(Qt::white);
        // With x = -5 the box starts at 0 and the text is drawn from -5, so the part left of the
        // picture is cut off.
        painter.drawText(x - box.left(), y - box.top() + metrics.ascent(), shown);
    }
    TextInk ink;
    // QRect's right and bottom are the last pixels inside, TRect's lie one past them: left 10 and
    // width 20 give 29 here, stored as 30.
    ink.Box = {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    ink.Ink.resize(static_cast<std::size_t>(box.width()) * box.height());
    for (int row = 0; row < box.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(letters.constScanLine(row));
        for (int column = 0; column < box.width(); ++column)
            ink.Ink[static_cast<std::size_t>(row) * box.width() + column] =
                qGreen(line[column]) >= 128;
    }
    return ink;
}

} // namespace quorvel
