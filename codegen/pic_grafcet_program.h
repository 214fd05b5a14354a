#pragma once
// The Grafcet program of a PIC chip, after the file header: pins, step and
// timer bits, the interrupt routine, the routines, init() and main() with
// the cycle loop.
#include <functional>
#include <string>
#include <vector>

#include "codegen/pic_routines.h"
#include "codegen/pic_texts.h"
#include "codegen/pic_user_routines.h"
#include "document/language_table.h"
#include "platform/line_buffer.h"

namespace quorvel {

struct PicGrafcetInput {
    const LineBuffer& Document;
    const LanguageTable& Texts;
    PicGrafcetSetup Setup;
    std::vector<UserRoutine> Routines;
    bool Keypad = false;
    std::string KeypadPort;
};

// Appends the cycle loop, from "while(1)" to the closing brace of main().
using PicCycleTranslator = std::function<void(PicTexts& out)>;

// The 2-character numbers of the step cells of the page, in document order.
std::vector<std::string> PicStepNumbers(const LineBuffer& document);

void AppendPicGrafcetProgram(const PicGrafcetInput& input, const PicCycleTranslator& translate,
                             PicTexts& out);

} // namespace quorvel
