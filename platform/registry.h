#pragma once
// A store of keys with named text values, laid out like the Windows
// registry: a root, a key path with backslashes, a value name ("" is the
// default value).
#include <optional>
#include <string>

namespace quorvel {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine };

class Registry {
  public:
    virtual ~Registry() = default;
    virtual bool KeyExists(RegistryRoot root, const std::string& key) = 0;
    // Writes a text value; with createKey false nothing is written when the
    // key does not exist. False when nothing was written.
    virtual bool WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                             const std::string& value, bool createKey) = 0;
    virtual std::optional<std::string> ReadString(RegistryRoot root, const std::string& key,
                                                  const std::string& name) = 0;
};

} // namespace quorvel
