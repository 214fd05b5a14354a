#pragma once
// The small pictures of the tool-bar buttons and of the selection and eraser
// tools, each a drawing of the command it runs. The palette tools that place
// symbols show the page painter's drawing of their symbol (palette_pictures.h).
#include <string>

#include "platform/canvas.h"

namespace quorvel {

inline constexpr int kGlyphSize = 28;
inline constexpr TColor kGlyphBackground = 0xF0F0F0;

// Draws the picture of the named button of the main window; a name without
// a picture leaves an empty canvas.
void DrawToolGlyph(const std::string& buttonName, TCanvas& canvas);

} // namespace quorvel
