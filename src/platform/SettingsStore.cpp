/*
 * Holds settings as sections of name and value pairs in memory, backed by a small INI file. The
 * constructor loads the file through Parse; the getters read only the memory, and each successful
 * check in SetString is followed by a Save of the whole store through Format. Section and setting
 * names are lowered both when stored and when looked up, so their case does not matter, while
 * values keep theirs.
 */
#include "platform/SettingsStore.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/FileSystem.h"
#include "platform/UserDirs.h"

namespace platform {
namespace {

constexpr size_t kMaxFileSize = 1 << 20;

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast is needed because tolower is undefined for negative char values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A carriage return is dropped at the end only, which makes CRLF files work. The result points
// into the argument and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Refuses the characters that delimit sections and names, and control characters. The cast lets
// bytes from 0x80 up pass where char is signed.
bool ValidName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c == '=' || c == '[' || c == ']' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

}  // namespace

std::string SettingsStore::PathFor(const std::string& registryKey, const std::string& appName) {
    std::string base = ConfigHome();
    if (!registryKey.empty()) base += "/" + registryKey;
    return base + "/" + appName + ".ini";
}

// The result of Load is ignored: a missing or malformed file simply gives an empty store.
SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) { Load(); }

// All or nothing: one bad line rejects the whole text.
std::optional<SettingsStore::Sections> SettingsStore::Parse(std::string_view text) {
    if (text.size() > kMaxFileSize || text.find('\0') != std::string_view::npos) return std::nullopt;
    Sections sections;
    std::string current;
    bool inSection = false;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // Also catches a lone "[", so the line has at least two characters when 2 is
            // subtracted from its size below.
            if (line.back() != ']') return std::nullopt;
            std::string_view name = Trim(line.substr(1, line.size() - 2));
            if (!ValidName(name)) return std::nullopt;
            current = Lower(name);
            // Creates the section even if nothing follows, so Format writes it again. A repeated
            // header continues the earlier section.
            sections[current];
            inSection = true;
            continue;
        }
        // The first equals sign divides the line: "a=b=c" is name "a" with value "b=c".
        size_t eq = line.find('=');
        if (!inSection || eq == std::string_view::npos) return std::nullopt;
        std::string_view name = Trim(line.substr(0, eq));
        if (!ValidName(name)) return std::nullopt;
        // A name that comes twice in a section keeps its last value.
        sections[current][Lower(name)] = std::string(Trim(line.substr(eq + 1)));
    }
    return sections;
}

// Writes only what the map holds, so comments and blank lines of a loaded file are gone after a
// save.
std::string SettingsStore::Format(const Sections& sections) {
    std::string out;
    for (const auto& [section, values] : sections) {
        out += "[" + section + "]\n";
        for (const auto& [name, value] : values) out += name + "=" + value + "\n";
    }
    return out;
}

bool SettingsStore::Load() {
    // Cleared first, so a failed load leaves the store empty, not with its old values.
    sections_.clear();
    std::string text;
    if (!ReadTextFile(path_, text, kMaxFileSize)) return false;
    auto parsed = Parse(text);
    if (!parsed) return false;
    sections_ = std::move(*parsed);
    return true;
}

std::string SettingsStore::GetString(const std::string& section, const std::string& name,
                                     const std::string& defaultValue) const {
    auto s = sections_.find(Lower(section));
    if (s == sections_.end()) return defaultValue;
    auto v = s->second.find(Lower(name));
    return v == s->second.end() ? defaultValue : v->second;
}

int SettingsStore::GetInt(const std::string& section, const std::string& name, int defaultValue) const {
    std::string text = GetString(section, name, "");
    if (text.empty()) return defaultValue;
    // strtol sets errno on overflow but never resets it, so an old error would look like a new
    // one.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // The end test refuses trailing text such as "12x". The range test matters where long is wider
    // than int: "3000000000" then converts but still gives the default.
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return defaultValue;
    return static_cast<int>(value);
}

bool SettingsStore::SetString(const std::string& section, const std::string& name, const std::string& value) {
    // A line break in a value would split it into a second line when the file is read back.
    if (!ValidName(section) || !ValidName(name) || value.find_first_of("\r\n", 0) != std::string::npos ||
        value.find('\0') != std::string::npos)
        return false;
    sections_[Lower(section)][Lower(name)] = value;
    return Save();
}

bool SettingsStore::SetInt(const std::string& section, const std::string& name, int value) {
    return SetString(section, name, std::to_string(value));
}

bool SettingsStore::Save() const {
    size_t slash = path_.rfind('/');
    // A file directly under the root has its slash at 0 and needs no folder made.
    if (slash != std::string::npos && slash > 0 && !MakeDirectories(path_.substr(0, slash), 0700)) return false;
    // Write aside and rename, so that a crash never leaves half a file.
    std::string temp = path_ + ".tmp" + std::to_string(getpid());
    {
        // The inner scope closes the file before it is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << Format(sections_);
        // Flushing brings out write errors while the old file is still in place.
        if (!out.flush()) return false;
    }
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
