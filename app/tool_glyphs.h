#pragma once
// The small pictures of the palette and tool-bar buttons, each a drawing of
// the symbol the tool places or of the command it runs.
#include <string>

#include "platform/canvas.h"

namespace quorvel {

inline constexpr int kGlyphSize = 28;
inline constexpr TColor kGlyphBackground = 0xF0F0F0;

// Draws the picture of the named button of the main window; a name without
// a picture leaves an empty canvas.
void DrawToolGlyph(const std::string& buttonName, TCanvas& canvas);

} // namespace quorvel
