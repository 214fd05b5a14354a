#pragma once
// The fixed routines a PIC flowchart program carries for its peripherals:
// the serial port, the LCD, and the delays.
#include <string_view>

#include "codegen/pic_texts.h"

namespace quorvel {

void AppendPicRs232Routines(PicTexts& out);
// The LCD routines on the port whose bits 4 to 7 carry the data nibble.
void AppendPicLcdRoutines(std::string_view port, PicTexts& out);
void AppendPicDelayRoutines(PicTexts& out);

} // namespace quorvel
