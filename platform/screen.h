/*
 * Holds a screen size, 1024 by 768 unless set otherwise.
 */
#pragma once

namespace quorvel {

struct ScreenSize {
    int Width = 1024;
    int Height = 768;
};

} // namespace quorvel
