#include "platform/qt/qt_text_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <bit>

#include "platform/qt/qt_form_view.h"

namespace quorvel {

static_assert(std::endian::native == std::endian::little, "$BBGGRR words read as RGBX bytes");

TRect QtTextPainter::DrawText(PixelBuffer target, int x, int y, std::string_view text,
                              const TFont& font, TColor background, bool opaque) const {
    if (!target.Pixels || target.Width <= 0 || target.Height <= 0 || text.empty()) return {};
    QImage image(reinterpret_cast<uchar*>(target.Pixels), target.Width, target.Height,
                 target.Width * 4, QImage::Format_RGBX8888);
    QFont qfont = ToQFont(font);
    // Whole pixels of the two colours only, as the toolkit's page font draws.
    qfont.setStyleStrategy(QFont::NoAntialias);
    QString shown = ToQt(std::string(text));
    QFontMetrics metrics(qfont);
    QRect box =
        QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()).intersected(image.rect());
    if (box.isEmpty()) return {};
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setClipRect(box);
        if (opaque) painter.fillRect(box, ToQColor(background));
        painter.setFont(qfont);
        painter.setPen(ToQColor(font.Color));
        painter.drawText(x, y + metrics.ascent(), shown);
    }
    // Qt sets the unused byte; the canvas keeps it clear.
    for (int row = box.top(); row <= box.bottom(); ++row) {
        TColor* line = target.Pixels + static_cast<std::size_t>(row) * target.Width;
        for (int column = box.left(); column <= box.right(); ++column)
            line[column] &= 0xFFFFFF;
    }
    return {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
}

} // namespace quorvel
