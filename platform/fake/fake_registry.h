/*
 * Keeps a registry in memory: Keys decides whether a write may proceed, Values holds the strings,
 * and both compare names exactly, case included.
 */
#pragma once
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/registry.h"

namespace quorvel {

class FakeRegistry : public Registry {
  public:
    std::set<std::pair<RegistryRoot, std::string>> Keys;
    // Reads look here alone, so a value placed here directly is found even when Keys lacks its
    // key.
    std::map<std::tuple<RegistryRoot, std::string, std::string>, std::string> Values;
    int Writes = 0;

    bool KeyExists(RegistryRoot root, const std::string& key) override {
        return Keys.count({root, key}) != 0;
    }
    bool WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                     const std::string& value, bool createKey) override {
        if (!KeyExists(root, key)) {
            if (!createKey) return false;
            // Adds just this key, not its parent paths: KeyExists on a parent stays false.
            Keys.insert({root, key});
        }
        Values[{root, key, name}] = value;
        ++Writes;
        return true;
    }
    std::optional<std::string> ReadString(RegistryRoot root, const std::string& key,
                                          const std::string& name) override {
        auto it = Values.find({root, key, name});
        if (it == Values.end()) return std::nullopt;
        return it->second;
    }
};

} // namespace quorvel
