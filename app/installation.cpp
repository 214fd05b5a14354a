/*
 * Turns the text of the installation file into an Installation. ReadInstallation fetches the file;
 * ParseInstallation starts from the defaults and lets each recognised line overwrite one field, so
 * a bad line leaves the field as it was and the last good line wins.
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

// Changes ASCII letters only, so the result doesn't depend on the locale.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A whole number of seconds from 1 to one day, or nothing.
std::optional<int> SecondsOf(const std::string& value) {
    // Five digits are enough for 86400 and keep std::stoi from overflowing.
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
        // Both sides are trimmed and upper-cased, so " Family = pic" gives FAMILY and PIC and sets
        // "PI".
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
            if (auto seconds = SecondsOf(value)) installation.CompileWaitSeconds = *seconds;
        }
    }
    return installation;
}

Installation ReadInstallation(FileSystem& files, const std::string& programFolder) {
    std::string error;
    auto text = files.ReadFile(programFolder + kInstallationFileName, error);
    // A file that can't be read gives the defaults, and the error text is dropped.
    return text ? ParseInstallation(*text) : Installation{};
}

} // namespace quorvel
