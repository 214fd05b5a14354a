#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/text_painter.h"

namespace quorvel {
namespace {
void Order(int& a, int& b) {
    if (a > b) std::swap(a, b);
}

const StandInTextPainter standIn;
const TextPainter* textPainter = &standIn;
} // namespace

void TCanvas::UseTextPainter(const TextPainter* painter) {
    textPainter = painter ? painter : &standIn;
}

void TCanvas::SetSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    ReleasePixels();
    texts_.clear();
    Changed(0, 0, width_, height_);
    ++revision_;
}

void TCanvas::ReleasePixels() {
    std::vector<TColor>().swap(pixels_);
    Changed(0, 0, width_, height_);
}

const std::vector<TColor>& TCanvas::Pixels() const {
    if (pixels_.empty()) pixels_.assign(static_cast<std::size_t>(width_) * height_, clWhite);
    return pixels_;
}

void TCanvas::Hold() {
    Pixels();
}

TRect TCanvas::Clipped(int x1, int y1, int x2, int y2) const {
    Order(x1, x2);
    Order(y1, y2);
    return {std::max(x1, 0), std::max(y1, 0), std::min(x2, width_), std::min(y2, height_)};
}

void TCanvas::Changed(int x1, int y1, int x2, int y2) {
    TRect r = Clipped(x1, y1, x2, y2);
    if (r.Width() <= 0 || r.Height() <= 0) return;
    // A few separate parts, each grown by what touches it; past that, one
    // rectangle around them all.
    constexpr std::size_t kParts = 16;
    TRect part = r;
    for (auto it = changed_.begin(); it != changed_.end();) {
        bool touches = it->Left <= part.Right && part.Left <= it->Right && it->Top <= part.Bottom &&
                       part.Top <= it->Bottom;
        if (!touches) {
            ++it;
            continue;
        }
        part = {std::min(part.Left, it->Left), std::min(part.Top, it->Top),
                std::max(part.Right, it->Right), std::max(part.Bottom, it->Bottom)};
        it = changed_.erase(it);
    }
    changed_.push_back(part);
    if (changed_.size() > kParts) {
        TRect all = changed_.front();
        for (const TRect& p : changed_)
            all = {std::min(all.Left, p.Left), std::min(all.Top, p.Top),
                   std::max(all.Right, p.Right), std::max(all.Bottom, p.Bottom)};
        changed_.assign(1, all);
    }
}

std::vector<TRect> TCanvas::TakeChangedRects() {
    return std::exchange(changed_, {});
}

TColor TCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return clWhite;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void TCanvas::Plot(int x, int y, TColor color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    Hold();
    Plot(x, y, color);
    Changed(x, y, x + 1, y + 1);
    ++revision_;
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::PenDot(int x, int y) {
    if (Pen.Width <= 1) {
        Plot(x, y, Pen.Color);
        return;
    }
    int lo = -(Pen.Width - 1) / 2, hi = Pen.Width / 2;
    if (x + lo >= 0 && y + lo >= 0 && x + hi < width_ && y + hi < height_) {
        for (int dy = lo; dy <= hi; ++dy)
            std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y + dy) * width_ + x + lo,
                        hi - lo + 1, Pen.Color);
        return;
    }
    for (int dy = lo; dy <= hi; ++dy)
        for (int dx = lo; dx <= hi; ++dx)
            Plot(x + dx, y + dy, Pen.Color);
}

void TCanvas::LineTo(int x, int y) {
    Hold();
    {
        int lo = -(std::max(Pen.Width, 1) - 1) / 2, hi = std::max(Pen.Width, 1) / 2;
        Changed(std::min(penX_, x) + lo, std::min(penY_, y) + lo, std::max(penX_, x) + hi + 1,
                std::max(penY_, y) + hi + 1);
    }
    bool straight = penX_ == x || penY_ == y;
    if (straight && (Pen.Style == PenStyle::Solid || Pen.Width > 1)) {
        // The same dots as the walk below, filled as one span.
        int lo = -(std::max(Pen.Width, 1) - 1) / 2, hi = std::max(Pen.Width, 1) / 2;
        int xa = penX_, xb = penX_, ya = penY_, yb = penY_;
        if (x > penX_) xb = x - 1;
        if (x < penX_) xa = x + 1;
        if (y > penY_) yb = y - 1;
        if (y < penY_) ya = y + 1;
        if (x != penX_ || y != penY_)
            FillSpan(xa + lo, ya + lo, xb + hi + 1, yb + hi + 1, Pen.Color);
    } else if (Pen.Style != PenStyle::Clear) {
        int x0 = penX_, y0 = penY_;
        int dx = std::abs(x - x0), dy = -std::abs(y - y0);
        int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
        int err = dx + dy, step = 0;
        while (x0 != x || y0 != y) {
            bool draw = Pen.Style == PenStyle::Solid || Pen.Width > 1 ||
                        (Pen.Style == PenStyle::Dash ? (step % 9) < 6 : (step % 2) == 0);
            if (draw) PenDot(x0, y0);
            ++step;
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    penX_ = x;
    penY_ = y;
    ++revision_;
}

void TCanvas::FillSpan(int x1, int y1, int x2, int y2, TColor color) {
    TRect r = Clipped(x1, y1, x2, y2);
    if (r.Width() <= 0) return;
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + r.Left, r.Width(),
                    color);
}

void TCanvas::DropTextsIn(int x1, int y1, int x2, int y2) {
    Order(x1, x2);
    Order(y1, y2);
    std::erase_if(texts_,
                  [&](const TextRun& t) { return t.X >= x1 && t.X < x2 && t.Y >= y1 && t.Y < y2; });
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Hold();
    Order(x1, x2);
    Order(y1, y2);
    Changed(x1, y1, x2, y2);
    if (Brush.Style == BrushStyle::Solid) {
        FillSpan(x1, y1, x2, y2, Brush.Color);
        DropTextsIn(x1, y1, x2, y2);
    }
    if (Pen.Style != PenStyle::Clear && x2 > x1 && y2 > y1) {
        FillSpan(x1, y1, x2, y1 + 1, Pen.Color);
        FillSpan(x1, y2 - 1, x2, y2, Pen.Color);
        FillSpan(x1, y1, x1 + 1, y2, Pen.Color);
        FillSpan(x2 - 1, y1, x2, y2, Pen.Color);
    }
    ++revision_;
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2) {
    Hold();
    Changed(x1, y1, x2, y2);
    FillSpan(x1, y1, x2, y2, Brush.Color);
    DropTextsIn(x1, y1, x2, y2);
    ++revision_;
}

void TCanvas::FrameRect(int x1, int y1, int x2, int y2) {
    Hold();
    Order(x1, x2);
    Order(y1, y2);
    Changed(x1, y1, x2, y2);
    if (x2 > x1 && y2 > y1) {
        FillSpan(x1, y1, x2, y1 + 1, Brush.Color);
        FillSpan(x1, y2 - 1, x2, y2, Brush.Color);
        FillSpan(x1, y1, x1 + 1, y2, Brush.Color);
        FillSpan(x2 - 1, y1, x2, y2, Brush.Color);
    }
    ++revision_;
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Hold();
    Order(x1, x2);
    Order(y1, y2);
    Changed(x1, y1, x2, y2);
    double cx = (x1 + x2 - 1) / 2.0, cy = (y1 + y2 - 1) / 2.0;
    double rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
    if (rx <= 0 || ry <= 0) return;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            double nx = (x - cx) / rx, ny = (y - cy) / ry;
            double d = nx * nx + ny * ny;
            if (d > 1.0) continue;
            double inner = (std::abs(x - cx) + 1.0) / rx, innerY = (std::abs(y - cy) + 1.0) / ry;
            bool edge = inner * inner + ny * ny > 1.0 || nx * nx + innerY * innerY > 1.0;
            if (edge && Pen.Style != PenStyle::Clear)
                Plot(x, y, Pen.Color);
            else if (Brush.Style == BrushStyle::Solid)
                Plot(x, y, Brush.Color);
        }
    }
    ++revision_;
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    Hold();
    bool opaque = Brush.Style == BrushStyle::Solid;
    TRect drawn = textPainter->DrawText({pixels_.data(), width_, height_}, x, y, text, Font,
                                        Brush.Color, opaque);
    Changed(drawn.Left, drawn.Top, drawn.Right, drawn.Bottom);
    texts_.push_back({x, y, text, Font, Brush.Color, Brush.Style == BrushStyle::Solid});
    ++revision_;
}

void TCanvas::Draw(int x, int y, const TCanvas& source) {
    Hold();
    Changed(x, y, x + source.width_, y + source.height_);
    const std::vector<TColor>& from = source.Pixels();
    int first = std::max(0, -x), last = std::min(source.width_, width_ - x);
    for (int sy = std::max(0, -y); sy < source.height_ && y + sy < height_ && first < last; ++sy) {
        auto row = from.begin() + static_cast<std::ptrdiff_t>(sy) * source.width_;
        std::copy(row + first, row + last,
                  pixels_.begin() + static_cast<std::ptrdiff_t>(y + sy) * width_ + x + first);
    }
    for (TextRun run : source.texts_) {
        run.X += x;
        run.Y += y;
        texts_.push_back(std::move(run));
    }
    ++revision_;
}

void TCanvas::StretchDraw(int x1, int y1, int x2, int y2, const TCanvas& source) {
    CopyRect({x1, y1, x2, y2}, source, {0, 0, source.width_, source.height_});
}

void TCanvas::CopyRect(const TRect& destination, const TCanvas& source, const TRect& from) {
    int x1 = destination.Left, y1 = destination.Top, x2 = destination.Right,
        y2 = destination.Bottom;
    Order(x1, x2);
    Order(y1, y2);
    Hold();
    Changed(x1, y1, x2, y2);
    int w = x2 - x1, h = y2 - y1;
    int sw = from.Width(), sh = from.Height();
    if (w > 0 && h > 0 && sw > 0 && sh > 0) {
        // The source span of destination offset d along a side of n pixels
        // taken from a side of sn pixels.
        auto span = [](int d, int n, int sn) {
            int first = static_cast<int>(static_cast<long>(d) * sn / n);
            int last = static_cast<int>(static_cast<long>(d + 1) * sn / n);
            return std::pair{first, std::max(first + 1, last)};
        };
        const bool dark = Stretch == StretchMode::BlackOnWhite;
        for (int y = std::max(y1, 0); y < std::min(y2, height_); ++y) {
            auto [sy0, sy1] = span(y - y1, h, sh);
            if (!dark) sy1 = sy0 + 1;
            for (int x = std::max(x1, 0); x < std::min(x2, width_); ++x) {
                auto [sx0, sx1] = span(x - x1, w, sw);
                if (!dark) sx1 = sx0 + 1;
                TColor colour = 0xFFFFFF;
                for (int sy = sy0; sy < sy1; ++sy)
                    for (int sx = sx0; sx < sx1; ++sx)
                        colour &= source.Pixel(from.Left + sx, from.Top + sy);
                Plot(x, y, colour);
            }
        }
    }
    ++revision_;
}

void TCanvas::ReplaceColour(TColor from, TColor to) {
    Hold();
    Changed(0, 0, width_, height_);
    std::replace(pixels_.begin(), pixels_.end(), from, to);
    for (TextRun& run : texts_) {
        if (run.Font.Color == from) run.Font.Color = to;
        if (run.Background == from) run.Background = to;
    }
    ++revision_;
}

} // namespace quorvel
