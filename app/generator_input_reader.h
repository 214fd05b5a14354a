#pragma once
// The generators' input taken from the running program: the document of the
// main window, the controls of the configuration dialogs, the pick lists of
// the element dialogs and the debug-build choice.
#include "codegen/generator_input.h"

namespace quorvel {

class AppWindows;

// Read as the controls stand now; the caller rebuilds the lists first.
GeneratorInput ReadGeneratorInput(AppWindows& windows);

} // namespace quorvel
