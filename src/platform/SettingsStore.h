// Settings in place of the registry: one INI-style file per key ("[section]" lines and
// "name=value" lines). Names compare without regard to letter case. A damaged file reads
// as empty, so every value takes its default; the next write replaces it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SettingsStore {
public:
    // The file <config home>/<registryKey>/<appName>.ini; without a key <config home>/<appName>.ini.
    static std::string PathFor(const std::string& registryKey, const std::string& appName);

    explicit SettingsStore(std::string path);

    const std::string& Path() const { return path_; }
    // Re-reads the file; FALSE when it was missing or damaged (the store is then empty).
    bool Load();

    int GetInt(const std::string& section, const std::string& name, int defaultValue) const;
    std::string GetString(const std::string& section, const std::string& name, const std::string& defaultValue) const;
    // Writes through to the file (replaced as a whole); FALSE when it cannot be written.
    bool SetInt(const std::string& section, const std::string& name, int value);
    bool SetString(const std::string& section, const std::string& name, const std::string& value);

    using Sections = std::map<std::string, std::map<std::string, std::string>>;  // lower-case names
    // Parses the text of a settings file; nullopt when it is damaged.
    static std::optional<Sections> Parse(std::string_view text);
    static std::string Format(const Sections& sections);

private:
    bool Save() const;

    std::string path_;
    Sections sections_;
};

}  // namespace platform
