// COMPILER builds no program for a peripheral on a port, or on pins, that the
// chip does not have, nor for one on port A pins that its routines do not
// drive: the peripherals dialog refuses such a choice, a file may hold it.
#include "app/app_windows.h"
#include "app/form1.h"
#include "config/peripheral_ports.h"

namespace quorvel {
namespace {

std::string NothingCompiledText(Language language) {
    switch (language) {
    case Language::English:
        return "Nothing is compiled.";
    case Language::Spanish:
        return "No se compila nada.";
    default:
        return "Rien n'est compil\xe9.";
    }
}

} // namespace

bool TForm1::RefusePeripheralOnMissingPort() {
    if (ProjectKind != 2) return false; // a Grafcet has no peripherals
    AppWindows& w = Windows();
    Language language = FileAccess().language;
    std::optional<std::string> missing =
        UnbuildablePortText(w.Form5, w.Form2.ComboBox1.Text, language);
    if (!missing) return false;
    Warn(*missing + "\n" + NothingCompiledText(language));
    return true;
}

} // namespace quorvel
