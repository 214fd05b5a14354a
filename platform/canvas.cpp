/*
 * Draws lines, shapes, pictures and texts into a pixel buffer that is made at the first drawing
 * and held in one of two forms, palette slots or full colours. Drawing calls run Hold first, write
 * clipped pixels through Plot, Put or FillSpan, report the touched area to Changed and raise the
 * revision. The writers ask SlotOf for a colour's slot, and that call may switch the whole buffer
 * to colours, so the form must be looked at after it. Text runs are recorded beside the pixels; a
 * solid fill or an opaque text takes runs off that record. One text painter serves every canvas.
 */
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
    // A width of 5 gives a stride of 8. The 3 spare slots at the end of a row belong to no pixel,
    // so a position in the buffer has to come from At, not from the width.
    stride_ = (width_ + 3) / 4 * 4; // rows of slots start on whole words
    ReleasePixels();
    texts_.clear();
    Changed(0, 0, width_, height_);
    ++revision_;
}

void TCanvas::ReleasePixels() {
    // Swapping with an empty temporary gives the memory back, which clear() would not do.
    std::vector<std::uint8_t>().swap(slots_);
    std::vector<TColor>().swap(palette_);
    std::vector<TColor>().swap(colours_);
    lastSlot_ = -1;
    Changed(0, 0, width_, height_);
}

// Has to run before any write, since Plot and FillSpan index the buffer without checking that it
// exists. Slot 0 is white, so the zero-filled buffer reads the same as the canvas did while it
// held nothing. A canvas without area stays unheld, and clipping then leaves nothing to write.
void TCanvas::Hold() {
    if (HoldsPixels() || width_ == 0 || height_ == 0) return;
    slots_.assign(static_cast<std::size_t>(stride_) * height_, 0);
    palette_.assign(1, clWhite);
    lastSlot_ = -1;
}

// Runs of one colour are answered from the last lookup; otherwise the palette is searched from its
// start. Whoever changes the palette in another way must reset lastSlot_, or the remembered pair
// gives a wrong slot.
int TCanvas::SlotOf(TColor color) {
    if (!colours_.empty()) return -1;
    if (lastSlot_ >= 0 && color == lastColour_) return lastSlot_;
    auto it = std::find(palette_.begin(), palette_.end(), color);
    if (it == palette_.end()) {
        // Slots are stored in a byte, 0 to 255. With 256 entries taken, one more new colour turns
        // the picture into colours, and it stays so until the pixels are released.
        if (palette_.size() == kSlots) {
            HoldColours();
            return -1;
        }
        it = palette_.insert(palette_.end(), color);
    }
    lastColour_ = color;
    lastSlot_ = static_cast<int>(it - palette_.begin());
    return lastSlot_;
}

void TCanvas::HoldColours() {
    colours_.resize(slots_.size());
    // The colours are read through the palette, so both old vectors can go only after this.
    std::transform(slots_.begin(), slots_.end(), colours_.begin(),
                   [&](std::uint8_t slot) { return palette_[slot]; });
    std::vector<std::uint8_t>().swap(slots_);
    std::vector<TColor>().swap(palette_);
    lastSlot_ = -1;
}

void TCanvas::Put(std::size_t at, TColor color) {
    // The slot is asked for before a buffer is chosen, because this very call may empty slots_ and
    // fill colours_.
    int slot = SlotOf(color);
    if (slot >= 0)
        slots_[at] = static_cast<std::uint8_t>(slot);
    else
        colours_[at] = color;
}

std::vector<TColor> TCanvas::Colours() const {
    std::vector<TColor> all;
    // Reading pixel by pixel leaves out the spare slots at the row ends and also works in either
    // form, or with no pixels held.
    all.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            all.push_back(Pixel(x, y));
    return all;
}

// Takes the corners in any order. A rectangle wholly outside the picture comes back with a zero or
// negative width or height, so callers test for that before they use it.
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
    // Shared edges count as touching: with (0,0)-(10,10) stored, a change of (10,0)-(20,10) leaves
    // the single part (0,0)-(20,10). The part grows as the walk goes on, so later entries are
    // compared with the grown rectangle.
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
    // The 17th separate part folds the list into one rectangle, which bounds both the list and the
    // cost of the walk above.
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
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return clWhite;
    if (!slots_.empty()) return palette_[slots_[At(x, y)]];
    if (!colours_.empty()) return colours_[At(x, y)];
    return clWhite;
}

void TCanvas::Plot(int x, int y, TColor color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Put(At(x, y), color);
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
    // The dot reaches lo to the left and hi to the right of the point, both included. Width 3
    // gives -1 and 1, three pixels. Width 2 gives 0 and 1, as -1 / 2 is cut to 0, so even widths
    // lean to the right and down.
    int lo = -(Pen.Width - 1) / 2, hi = Pen.Width / 2;
    FillSpan(x + lo, y + lo, x + hi + 1, y + hi + 1, Pen.Color);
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
        // The end point is left out at whichever end it lies. From x 2 to 6 the span covers 2 to
        // 5; from 6 to 2 it covers 3 to 6. A line that ends where it starts draws nothing.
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
        // Bresenham's walk, with err holding the distance from the ideal line. From (0,0) to
        // (3,1), dx is 3, dy is -1 and err starts at 2; the dots are (0,0), (1,0) and (2,1). The
        // step count starts at 0 for each line, so a thin dashed line begins with 6 dots drawn and
        // then 3 left out, and a dotted one draws every other dot.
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
    if (r.Width() <= 0 || r.Height() <= 0) return;
    // One lookup serves the whole span. It comes after the empty test, so a span outside the
    // picture adds no colour to the palette.
    int slot = SlotOf(color);
    for (int y = r.Top; y < r.Bottom; ++y) {
        if (slot >= 0)
            std::fill_n(slots_.begin() + static_cast<std::ptrdiff_t>(At(r.Left, y)), r.Width(),
                        static_cast<std::uint8_t>(slot));
        else
            std::fill_n(colours_.begin() + static_cast<std::ptrdiff_t>(At(r.Left, y)), r.Width(),
                        color);
    }
}

// Goes by the point where a run was placed, not by its box: a run that starts left of the
// rectangle stays recorded even if the fill covers its end.
void TCanvas::DropTextsIn(int x1, int y1, int x2, int y2) {
    Order(x1, x2);
    Order(y1, y2);
    std::erase_if(texts_,
                  [&](const TextRun& t) { return t.X >= x1 && t.X < x2 && t.Y >= y1 && t.Y < y2; });
}

// Goes by the whole box, unlike DropTextsIn. Runs without a box were not put into the pixels and
// are passed over.
void TCanvas::DropTextsCoveredBy(const TRect& box) {
    std::erase_if(texts_, [&](const TextRun& t) {
        const TRect& r = t.Box;
        return r.Width() > 0 && r.Height() > 0 && r.Left >= box.Left && r.Right <= box.Right &&
               r.Top >= box.Top && r.Bottom <= box.Bottom;
    });
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Hold();
    Order(x1, x2);
    Order(y1, y2);
    Changed(x1, y1, x2, y2);
    // With a clear brush both the pixels inside and the text records there stay as they are.
    if (Brush.Style == BrushStyle::Solid) {
        FillSpan(x1, y1, x2, y2, Brush.Color);
        DropTextsIn(x1, y1, x2, y2);
    }
    // The outline lies inside the rectangle, its right side at x2 - 1 and its lower side at y2 -
    // 1. It is drawn after the fill, which would otherwise cover it.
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
    // The corners may come in any order, as each of the calls here sorts them. The brush style is
    // not looked at.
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
    // A pixel belongs to the ellipse when its d is at most 1, and to the edge when one pixel
    // further out, across or down, would pass 1. In a 4 by 4 box at (0,0) the centre is 1.5 and
    // the radius 2: pixel (0,0) has d 1.125 and is skipped, (0,1) reaches 1.625 one step out and
    // is edge, (1,1) reaches 0.625 and is inside.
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
    TextInk ink = textPainter->Render(x, y, text, Font, width_, height_);
    const TRect box = Clipped(ink.Box.Left, ink.Box.Top, ink.Box.Right, ink.Box.Bottom);
    const std::size_t wide = static_cast<std::size_t>(std::max(box.Width(), 0));
    // The painter's result is used only when its box lies wholly in the picture and it brings one
    // ink cell per pixel of the box, row after row. Otherwise the pixels stay untouched and the
    // run is recorded with an empty box.
    const bool placed = box == ink.Box && box.Height() > 0 && ink.Ink.size() == wide * box.Height();
    if (placed) {
        if (opaque) {
            FillSpan(box.Left, box.Top, box.Right, box.Bottom, Brush.Color);
            DropTextsCoveredBy(box);
        }
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x)
                if (ink.Ink[(y - box.Top) * wide + (x - box.Left)]) Plot(x, y, Font.Color);
        Changed(box.Left, box.Top, box.Right, box.Bottom);
    }
    // Recorded after the covered runs were dropped, so a run cannot remove itself.
    texts_.push_back({x, y, text, Font, Brush.Color, opaque, placed ? box : TRect{}});
    ++revision_;
}

void TCanvas::Draw(int x, int y, const TCanvas& source) {
    Hold();
    Changed(x, y, x + source.width_, y + source.height_);
    // The bounds are in source coordinates: at x = -3 the first three columns are skipped. The
    // source must be another canvas, as its texts are read below while this list grows.
    const int first = std::max(0, -x), last = std::min(source.width_, width_ - x);
    const int top = std::max(0, -y), bottom = std::min(source.height_, height_ - y);
    // The source's palette slots as this picture's, while both hold slots.
    std::vector<std::uint8_t> slotOf;
    // SlotOf may add colours here and may even switch this picture to colours. The loop then stops
    // early, slots_ is empty, and the pixels are copied by colour instead.
    for (TColor colour : source.palette_) {
        int slot = SlotOf(colour);
        if (slot < 0) break;
        slotOf.push_back(static_cast<std::uint8_t>(slot));
    }
    const bool bySlots =
        !source.slots_.empty() && !slots_.empty() && slotOf.size() == source.palette_.size();
    for (int sy = top; sy < bottom && first < last; ++sy) {
        if (bySlots) {
            // At is given sy, not y + sy, for the source, since each canvas has its own stride.
            const std::uint8_t* from = source.slots_.data() + source.At(0, sy);
            std::uint8_t* to = slots_.data() + At(x, y + sy);
            for (int sx = first; sx < last; ++sx)
                to[sx] = slotOf[from[sx]];
        } else {
            for (int sx = first; sx < last; ++sx)
                Put(At(x + sx, y + sy), source.Pixel(sx, sy));
        }
    }
    for (TextRun run : source.texts_) {
        run.X += x;
        run.Y += y;
        const TRect& b = run.Box;
        // A run without a box keeps an empty one; a shifted box is cut to this picture.
        run.Box =
            b.Width() > 0 ? Clipped(b.Left + x, b.Top + y, b.Right + x, b.Bottom + y) : TRect{};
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
                // White has all bits set, so it is neutral for the AND: a single source pixel
                // comes through unchanged, and places outside the source, which read as white,
                // darken nothing.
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
    std::replace(colours_.begin(), colours_.end(), from, to);
    auto slot = std::find(palette_.begin(), palette_.end(), from);
    // In the slot form a new colour needs just its palette entry changed, no pixel touched. If the
    // palette already has the target, the pixels move to that slot instead, and the old entry
    // stays because removing it would renumber the slots after it.
    if (slot != palette_.end() && from != to) {
        auto taken = std::find(palette_.begin(), palette_.end(), to);
        if (taken == palette_.end())
            *slot = to;
        else // the slot stays in the palette, unused
            std::replace(slots_.begin(), slots_.end(),
                         static_cast<std::uint8_t>(slot - palette_.begin()),
                         static_cast<std::uint8_t>(taken - palette_.begin()));
        // Without this, SlotOf could still answer the old colour with a slot that now shows the
        // new one.
        lastSlot_ = -1;
    }
    for (TextRun& run : texts_) {
        if (run.Font.Color == from) run.Font.Color = to;
        if (run.Background == from) run.Background = to;
    }
    ++revision_;
}

} // namespace quorvel
