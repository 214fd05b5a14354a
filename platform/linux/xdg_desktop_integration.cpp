/*
 * Registers the project file type for the desktop by writing two files under the data folder: a
 * desktop entry that starts the program and a MIME description that ties "*.gro" to the type.
 * RegisterProjectFileType creates the folders first, builds both texts and leaves each file alone
 * if it already holds the same bytes. Failures are not reported to the caller.
 */
#include "platform/linux/xdg_desktop_integration.h"

#include <cstdlib>
#include <sys/stat.h>

#include "platform/linux/linux_file_system.h"
#include "platform/text_codec.h"

namespace quorvel {
namespace {

// Creates each level in turn: for "/a/b" first "/a" at i = 2, then "/a/b" at i = 4. Starting at 1
// passes over the leading slash, and mkdir failing on a folder that exists does no harm.
void MakeFolders(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
}

// Every start registers the file type again; a file that already says the
// same is left alone.
void WriteUnlessSame(const std::string& nativePath, const std::string& bytes) {
    std::string error;
    // A file that cannot be read gives an empty optional, which equals no text, so it is written.
    if (ReadNativeFile(nativePath, error) == bytes) return;
    WriteNativeFileAtomic(nativePath, bytes, error);
}

} // namespace

XdgDesktopIntegration::XdgDesktopIntegration(std::string dataFolder)
    : dataFolder_(std::move(dataFolder)) {}

std::string XdgDesktopIntegration::DefaultDataFolder() {
    // An empty XDG_DATA_HOME counts as not set.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "/tmp") + "/.local/share";
}

std::string XdgDesktopIntegration::ExecLine(const std::string& nativeProgramPath) {
    // Inside a quoted argument of a desktop entry, ", `, $ and \ are escaped
    // with a backslash, and the backslash itself is doubled once more by the
    // string rules of the file.
    std::string quoted = "\"";
    // A path /opt/a$b becomes "/opt/a\\$b" with two backslashes before the dollar, and one
    // backslash becomes four. A percent sign is doubled because a single one begins a field code
    // such as %f, which stands for the opened file.
    for (char c : nativeProgramPath) {
        if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
        if (c == '\\') quoted += "\\\\\\";
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += "\"";
    return quoted + " %f";
}

void XdgDesktopIntegration::RegisterProjectFileType(const std::string& programPath,
                                                    const std::string& description) {
    std::string program = Cp1252ToUtf8(programPath);
    MakeFolders(dataFolder_ + "/applications");
    MakeFolders(dataFolder_ + "/mime/packages");
    std::string entry = "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=QUORVEL\n"
                        "Comment=" +
                        Cp1252ToUtf8(description) +
                        "\n"
                        "Exec=" +
                        ExecLine(program) +
                        "\n"
                        "MimeType=application/x-quorvel-project;\n"
                        "Categories=Development;Education;\n"
                        "Terminal=false\n";
    WriteUnlessSame(dataFolder_ + "/applications/quorvel.desktop", entry);
    std::string mime =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/x-quorvel-project\">\n"
        "    <comment>QUORVEL project</comment>\n"
        "    <glob pattern=\"*.gro\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n";
    WriteUnlessSame(dataFolder_ + "/mime/packages/quorvel.xml", mime);
}

} // namespace quorvel
