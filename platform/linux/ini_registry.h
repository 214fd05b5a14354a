#pragma once
// The registry kept as a text file: one section per key ("[ROOT\key]"),
// one "name=value" line per value, the default value named "@".
#include <map>
#include <string>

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
    using Section = std::map<std::string, std::string>;
    void Load();
    bool Save();
    static std::string SectionName(RegistryRoot root, const std::string& key);

    std::string path_;
    std::map<std::string, Section> sections_;
};

} // namespace quorvel
