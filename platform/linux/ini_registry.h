#pragma once
// The registry kept as a text file: one section per key ("[ROOT\key]"),
// one "name=value" line per value, the default value named "@". Any other
// line (a comment, a blank line) is kept where it stands.
#include <string>
#include <vector>

#include "platform/registry.h"

namespace quorvel {

class IniRegistry : public Registry {
  public:
    explicit IniRegistry(std::string nativePath);
    bool KeyExists(RegistryRoot root, const std::string& key) override;
    bool WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                     const std::string& value, bool createKey) override;
    std::optional<std::string> ReadString(RegistryRoot root, const std::string& key,
                                          const std::string& name) override;

    // The folder of the user's configuration ($XDG_CONFIG_HOME or ~/.config).
    static std::string UserConfigFolder();

  private:
    // Where a value of a section stands in the lines: its own line, and the
    // line after which a new value of the section goes; npos for none.
    struct Place {
        std::size_t value = std::string::npos;
        std::size_t sectionEnd = std::string::npos;
    };
    void Load();
    bool Save();
    Place Find(const std::string& section, const std::string& valueName) const;
    static std::string SectionName(RegistryRoot root, const std::string& key);

    std::string path_;
    std::vector<std::string> lines_; // the file's lines, as they stand
};

} // namespace quorvel
