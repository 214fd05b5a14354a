#pragma once
// The flowchart program of a PIC chip, after the file header: pins,
// variables, prototypes, the single interrupt routine whose blocks are the
// interrupt pages, the peripheral routines, init() and main().
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "codegen/pic_flowchart_setup.h"
#include "codegen/pic_texts.h"
#include "codegen/pic_user_routines.h"
#include "document/language_table.h"
#include "platform/line_buffer.h"

namespace quorvel {

// The document bases of the pages the PIC program translates.
inline constexpr int kMainPageBase = 0;
inline constexpr int kTimer0PageBase = 1600;
inline constexpr int kInt0PageBase = 2400;
inline constexpr int kRxPageBase = 4000;

// Appends the body of the page at that base and its closing "}"; false when
// the page cannot be translated (its error has been reported).
using PicPageTranslator = std::function<bool(int pageBase, int pageTab, PicTexts& out)>;

struct PicFlowchartInput {
    const LineBuffer& Document;
    const LanguageTable& Texts;
    PicFlowchartSetup Setup;
    std::vector<UserRoutine> Routines;
    std::optional<std::string> Library; // the header named when the box is checked
    // INT1, a PWM output or the watchdog checked: the PIC program has no code
    // for them, but they still ask for the interrupt enables.
    bool OtherOptionChecked = false;
};

// The names of the variable line's used slots, in slot order.
std::vector<std::string> VariableLineNames(const std::string& line);

// The whole flowchart program; false when a page failed: nothing is to be
// saved then.
bool AppendPicFlowchartProgram(const PicFlowchartInput& input, const PicPageTranslator& translate,
                               PicTexts& out);

void AppendPicFlowchartInit(const PicFlowchartInput& input, PicTexts& out);

} // namespace quorvel
