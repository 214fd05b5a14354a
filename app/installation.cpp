/*
 * Turns the text of the installation file into an Installation and words the refusal of one
 * combination. ReadInstallation fetches the text and hands it to ParseInstallation, which starts
 * from the struct's defaults and lets each recognised line overwrite one field. AsksVestraOnAvr
 * tests the exact strings the parser stores, and VestraOnAvrText builds the message for that case.
 */
#include "app/installation.h"

#include <optional>

#include "platform/line_buffer.h"

namespace quorvel {
namespace {

std::string Trim(const std::string& text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A whole number of seconds from 1 to one day, or nothing.
std::optional<int> SecondsOf(const std::string& value) {
    // Five characters are enough for 86400 and, once checked to be digits, keep the number at
    // 99999 or less, so stoi can neither throw nor overflow. A sign or a decimal point gives
    // nothing.
    if (value.empty() || value.size() > 5) return std::nullopt;
    for (char c : value)
        if (c < '0' || c > '9') return std::nullopt;
    int seconds = std::stoi(value);
    if (seconds < 1 || seconds > 86400) return std::nullopt;
    return seconds;
}

} // namespace

Installation ParseInstallation(const std::string& text) {
    Installation installation;
    for (const std::string& line : SplitLines(text)) {
        auto eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
        // Both sides are trimmed and folded to capitals, so " Family = avr " stores "AT".
        std::string key = Upper(Trim(line.substr(0, eq)));
        std::string value = Upper(Trim(line.substr(eq + 1)));
        if (key == "FAMILY" && (value == "AVR" || value == "AT"))
            installation.ChipFamily = "AT";
        else if (key == "FAMILY" && (value == "PIC" || value == "PI"))
            installation.ChipFamily = "PI";
        else if (key == "MODE" && value == "NORMAL")
            installation.WorkingMode = "Normal";
        else if (key == "MODE" && value == "VESTRA")
            installation.WorkingMode = "VESTRA";
        else if (key == "COMPILE-WAIT") {
            // A rejected value leaves the field as it was: the default, or the number of an
            // earlier compile-wait line.
            if (auto seconds = SecondsOf(value)) installation.CompileWaitSeconds = *seconds;
        }
    }
    return installation;
}

Installation ReadInstallation(FileSystem& files, const std::string& programFolder) {
    std::string error;
    // The folder must end with its separator, since the name is simply appended. When no text
    // comes back the defaults stand and the error is dropped.
    auto text = files.ReadFile(programFolder + kInstallationFileName, error);
    return text ? ParseInstallation(*text) : Installation{};
}

// A file with mode=VESTRA and no family line also answers true, because ChipFamily starts as "AT".
bool AsksVestraOnAvr(const Installation& installation) {
    return installation.WorkingMode == "VESTRA" && installation.ChipFamily == "AT";
}

std::string VestraOnAvrText(Language language, const std::string& installationPath) {
    const std::string& f = installationPath;
    switch (language) {
    case Language::English:
        return "QUORVEL cannot start: in the file \"" + f +
               "\", mode=VESTRA needs family=PIC (the VESTRA board carries a PIC16F877). "
               "Change the line family=AVR to family=PIC (or mode=VESTRA to mode=Normal for an "
               "AVR installation), then start QUORVEL again.";
    case Language::Spanish:
        // A hex escape takes in every hex digit after it, so an accent followed by a letter from a
        // to f needs the literal split there.
        return "QUORVEL no puede arrancar: en el archivo \"" + f +
               "\", mode=VESTRA necesita family=PIC (la tarjeta VESTRA lleva un PIC16F877). "
               "Cambie la l\xednea family=AVR por family=PIC (o mode=VESTRA por mode=Normal para "
               "una instalaci\xf3n AVR) y vuelva a arrancar QUORVEL.";
    default:
        return "QUORVEL ne peut pas d\xe9marrer : dans le fichier \"" + f +
               "\", mode=VESTRA demande family=PIC (la carte VESTRA porte un PIC16F877). "
               "Remplacez la ligne family=AVR par family=PIC (ou mode=VESTRA par mode=Normal "
               "pour une installation AVR), puis relancez QUORVEL.";
    }
}

} // namespace quorvel
