#pragma once
// The hidden warning pictures that mark a faulty cell on a page: a red
// warning triangle with an exclamation mark on white.
#include "platform/canvas.h"

namespace quorvel {

// Draws the marker over the whole canvas, at the canvas's size.
void DrawWarningMarker(TCanvas& canvas);

} // namespace quorvel
