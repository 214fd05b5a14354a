/*
 * Answers registry calls from a text file that is read again on every call, so changes made by
 * another process are seen. Each public call on a key goes through Load, which rebuilds sections_,
 * and through SectionName, which turns root and key into a section title. A write that changes
 * something saves the whole file again. The map in memory is therefore only a working copy for the
 * current call.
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
        // The backslash is doubled so that text holding a real backslash and an n does not come
        // back as a line feed. CR needs its own escape because SplitLines ends a line at a lone CR
        // too.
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
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        // Any other escaped character stands for itself, which also turns a doubled backslash back
        // into one.
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

void MakeFolders(const std::string& path) {
    // Each slash after the first character marks a folder to create: for "/a/b/c.ini" these are
    // "/a" and "/a/b". Results are ignored, as existing folders make mkdir fail too; a folder that
    // is really missing makes the later write fail.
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
    // Backslashes at both ends are dropped, so "\Software\App\" and "Software\App" name the same
    // section.
    while (!k.empty() && k.front() == '\\')
        k.erase(k.begin());
    while (!k.empty() && k.back() == '\\')
        k.pop_back();
    return std::string(rootName) + "\\" + k;
}

void IniRegistry::Load() {
    sections_.clear();
    std::string error;
    auto bytes = ReadNativeFile(path_, error);
    // A file that cannot be read leaves the registry empty.
    if (!bytes) return;
    Section* current = nullptr;
    for (const std::string& line : SplitLines(*bytes)) {
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // The pointer stays valid while more sections are added, since a map does not move its
            // elements. A section title met twice continues the same section.
            current = &sections_[line.substr(1, line.size() - 2)];
        } else if (auto eq = line.find('='); current && eq != std::string::npos) {
            (*current)[line.substr(0, eq)] = Unescape(line.substr(eq + 1));
        }
    }
}

bool IniRegistry::Save() {
    // The text is built from the maps, so sections and names come out sorted, and lines that Load
    // skipped are not written back.
    std::string text;
    for (const auto& [name, values] : sections_) {
        text += "[" + name + "]\n";
        for (const auto& [key, value] : values)
            text += key + "=" + Escape(value) + "\n";
    }
    MakeFolders(path_);
    std::string error;
    return WriteNativeFileAtomic(path_, text, error);
}

bool IniRegistry::KeyExists(RegistryRoot root, const std::string& key) {
    Load();
    return sections_.count(SectionName(root, key)) != 0;
}

bool IniRegistry::WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                              const std::string& value, bool createKey) {
    Load();
    std::string section = SectionName(root, key);
    // This check must come before the indexing below, which creates the section if it is absent.
    if (!createKey && sections_.count(section) == 0) return false;
    Section& values = sections_[section];
    const std::string valueName = name.empty() ? "@" : name;
    // A value that is already stored leaves the file alone: the main timer
    // writes the same value five times a second.
    auto stored = values.find(valueName);
    if (stored != values.end() && stored->second == value) return true;
    values[valueName] = value;
    // If saving fails, the new value remains in memory only until the next call loads the file
    // again.
    return Save();
}

std::optional<std::string> IniRegistry::ReadString(RegistryRoot root, const std::string& key,
                                                   const std::string& name) {
    Load();
    auto section = sections_.find(SectionName(root, key));
    if (section == sections_.end()) return std::nullopt;
    // The default value has an empty name for the caller and "@" in the file, as in WriteString.
    auto value = section->second.find(name.empty() ? "@" : name);
    if (value == section->second.end()) return std::nullopt;
    return value->second;
}

} // namespace quorvel
