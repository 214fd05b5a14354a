#include "app/warning_marker.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

void DrawWarningMarker(TCanvas& canvas) {
    const int w = canvas.Width(), h = canvas.Height();
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.FillRect(0, 0, w, h);
    // The triangle: apex at the top centre, base along the bottom, filled
    // yellow inside a red rim of about a tenth of the picture.
    const double top = h * 0.08, bottom = h * 0.92, half = std::min(w, h) * 0.46;
    const double cx = w / 2.0, rim = std::max(2.0, std::min(w, h) * 0.1);
    for (int y = 0; y < h; ++y) {
        double depth = (y + 0.5 - top) / (bottom - top);
        if (depth < 0 || depth > 1) continue;
        double reach = half * depth;
        for (int x = 0; x < w; ++x) {
            double dx = std::abs(x + 0.5 - cx);
            if (dx > reach) continue;
            bool edge = reach - dx < rim || bottom - (y + 0.5) < rim * 0.8;
            canvas.SetPixel(x, y, edge ? clRed : 0x00FFFF);
        }
    }
    // The exclamation mark: a bar and a dot in the lower part.
    const int barW = std::max(2, w / 12);
    const int x1 = static_cast<int>(cx) - barW / 2;
    canvas.Brush.Color = clBlack;
    canvas.FillRect(x1, static_cast<int>(h * 0.38), x1 + barW, static_cast<int>(h * 0.68));
    canvas.FillRect(x1, static_cast<int>(h * 0.74), x1 + barW, static_cast<int>(h * 0.82));
}

} // namespace quorvel
