/*
 * Keeps registry values in a text file that is read again on every call, so changes made to it by
 * others between calls are seen. Each call turns root and key into a section name, lets Find
 * locate the line, then reads or edits lines_. A write edits the lines in memory and saves the
 * whole file, leaving unrelated lines in their order.
 */
#include "platform/linux/ini_registry.h"

#include <cstdlib>
#include <sys/stat.h>

#include "platform/line_buffer.h"
#include "platform/linux/linux_file_system.h"

namespace quorvel {
namespace {

// Values are stored with their line ends escaped so that one value stays on
// one line.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The backslash is doubled too, so that a path such as C:\new, stored as C:\\new, does not
        // come back with a line end in it.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end is kept as it is; before any character but n and r, it
        // is dropped and the character stays.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

std::optional<std::string> SectionOf(const std::string& line) {
    // The match is exact: a space before or after the brackets makes the line no heading.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return line.substr(1, line.size() - 2);
}

std::string ValueLine(const std::string& name, const std::string& value) {
    return name + "=" + Escape(value);
}

// Creates each parent in turn: /a/b/c.ini tries /a, then /a/b, and leaves the last part to the
// file write. Results are ignored because a folder that already exists also makes mkdir fail.
void MakeFolders(const std::string& path) {
    for (std::size_t i = 1; i < path.size(); ++i)
        if (path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
}

} // namespace

IniRegistry::IniRegistry(std::string nativePath) : path_(std::move(nativePath)) {}

std::string IniRegistry::UserConfigFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "/tmp") + "/.config";
}

std::string IniRegistry::SectionName(RegistryRoot root, const std::string& key) {
    const char* rootName = root == RegistryRoot::ClassesRoot   ? "HKEY_CLASSES_ROOT"
                           : root == RegistryRoot::CurrentUser ? "HKEY_CURRENT_USER"
                                                               : "HKEY_LOCAL_MACHINE";
    std::string k = key;
    while (!k.empty() && k.front() == '\\')
        k.erase(k.begin());
    while (!k.empty() && k.back() == '\\')
        k.pop_back();
    return std::string(rootName) + "\\" + k;
}

// A file that cannot be opened gives no lines, so its keys read as absent.
void IniRegistry::Load() {
    std::string error;
    auto bytes = ReadNativeFile(path_, error);
    lines_ = bytes ? SplitLines(*bytes) : std::vector<std::string>();
}

// Line ends were dropped on loading, so a file that had CR LF is written back with LF.
bool IniRegistry::Save() {
    std::string text;
    for (const std::string& line : lines_)
        text += line + "\n";
    MakeFolders(path_);
    std::string error;
    return WriteNativeFileAtomic(path_, text, error);
}

// A key given twice holds the values of both; the last line of a value
// holds it.
IniRegistry::Place IniRegistry::Find(const std::string& section,
                                     const std::string& valueName) const {
    Place place;
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& line = lines_[i];
        if (auto name = SectionOf(line)) {
            inSection = *name == section;
            // The heading itself is the first insertion point, which lets a section without values
            // take one.
            if (inSection) place.sectionEnd = i;
            continue;
        }
        std::size_t eq = line.find('=');
        if (!inSection || eq == std::string::npos) continue;
        // Only lines with '=' move the insertion point, so a new value lands after the last one
        // and before blank lines that trail the section. With the heading at 0, a value at 1 and a
        // blank at 2, it goes in at 2.
        place.sectionEnd = i;
        // The name is compared up to the first '=', so a name must not contain one, though a value
        // may.
        if (line.compare(0, eq, valueName) == 0 && eq == valueName.size()) place.value = i;
    }
    return place;
}

bool IniRegistry::KeyExists(RegistryRoot root, const std::string& key) {
    Load();
    // The value name is irrelevant here; a heading alone makes the key exist.
    return Find(SectionName(root, key), "").sectionEnd != std::string::npos;
}

bool IniRegistry::WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                              const std::string& value, bool createKey) {
    Load();
    const std::string section = SectionName(root, key);
    // The default value shares its line with a value literally named "@".
    const std::string valueName = name.empty() ? "@" : name;
    const std::string line = ValueLine(valueName, value);
    const Place place = Find(section, valueName);
    if (place.value != std::string::npos) {
        // A value that is already stored leaves the file alone: the main
        // timer writes the same value five times a second.
        if (lines_[place.value] == line) return true;
        lines_[place.value] = line;
    } else if (place.sectionEnd != std::string::npos) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(place.sectionEnd) + 1, line);
    } else {
        // Without createKey a missing key is refused before anything changes; in an existing key,
        // a new value is added either way.
        if (!createKey) return false;
        lines_.push_back("[" + section + "]");
        lines_.push_back(line);
    }
    return Save();
}

std::optional<std::string> IniRegistry::ReadString(RegistryRoot root, const std::string& key,
                                                   const std::string& name) {
    Load();
    const std::string valueName = name.empty() ? "@" : name;
    const Place place = Find(SectionName(root, key), valueName);
    if (place.value == std::string::npos) return std::nullopt;
    // Cuts off the name and its '=', so a=b=c yields b=c. A stored empty value gives an empty
    // string, unlike a missing one.
    return Unescape(lines_[place.value].substr(valueName.size() + 1));
}

} // namespace quorvel
