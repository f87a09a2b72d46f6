/*
 * Turns manifest text into a list of module items. ParseManifest splits the text into lines and
 * passes each one that is neither blank nor a comment to ParseLine, which reads the kind, has
 * ParseKey fill in the id or name, and then loads the data. String data comes from the line itself
 * through Unescape, while the other kinds read a file. The first failure ends the run, and its
 * reason gets the line number in front.
 */
#include "resource_library/ModuleManifest.h"

#include <sstream>

#include "platform/FileSystem.h"

namespace qorres {
namespace {

// "1000" and "#1000" both give id 1000, while "#abc" fails. Up to five digits count as a number,
// which keeps stoul in range; a number outside the id range fails rather than becoming a name. Six
// digits without '#' are a name.
bool ParseKey(const std::string& word, ModuleItem& item) {
    std::string digits = !word.empty() && word[0] == '#' ? word.substr(1) : word;
    bool numeric = !digits.empty() && digits.size() <= 5 && digits.find_first_not_of("0123456789") == std::string::npos;
    if (numeric) {
        item.id = uint32_t(std::stoul(digits));
        return item.id >= 1 && item.id <= kMaxResId;
    }
    if (word[0] == '#') return false;
    item.name = word;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Unescape(const std::string& text, std::vector<uint8_t>& out) {
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') { out.push_back(uint8_t(c)); continue; }
        // A backslash at the very end has nothing to escape and makes the string bad.
        if (++i >= text.size()) return false;
        switch (text[i]) {
        case '\\': out.push_back('\\'); break;
        case 'n': out.push_back('\n'); break;
        case 't': out.push_back('\t'); break;
        case 'x': {
            int hi = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
            int lo = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
            // Both digits are required, and \x00 is refused so that no escape puts a zero byte
            // into the text.
            if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return false;
            out.push_back(uint8_t(hi * 16 + lo));
            // `i` stands on the 'x' and moves to the second digit; the loop's own step then passes
            // it. \x41 gives 4 * 16 + 1 = 65.
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return true;
}

// No item is larger than the module that holds it.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    return platform::ReadFileBytes(path, out, kMaxModuleFileSize) == platform::ReadResult::Ok;
}

// One line: "kind key rest".
bool ParseLine(const std::string& line, const std::string& baseDir, ModuleItem& item, std::string& why) {
    std::istringstream words(line);
    std::string kind, key;
    words >> kind >> key;
    // The search for the key starts behind the kind, so the key "map" is not found inside
    // "bitmap". In "string 1000 Hi" the key ends at 11 and the rest starts at 12: one separator is
    // dropped, and further spaces belong to the string.
    size_t keyEnd = line.find(key, line.find(kind) + kind.size()) + key.size();
    std::string rest = keyEnd < line.size() ? line.substr(keyEnd + 1) : std::string();
    if (kind == "bitmap") item.type = ResType::Bitmap;
    else if (kind == "string") item.type = ResType::String;
    else if (kind == "icon") item.type = ResType::Icon;
    else if (kind == "cursor") item.type = ResType::Cursor;
    else { why = "unknown kind '" + kind + "'"; return false; }
    if (key.empty() || !ParseKey(key, item)) { why = "bad id or name '" + key + "'"; return false; }
    if (item.type == ResType::String) {
        if (!item.name.empty()) { why = "strings are found by id only"; return false; }
        if (!Unescape(rest, item.data)) { why = "bad escape in string"; return false; }
        return true;
    }
    std::istringstream files(rest);
    std::string file, extra;
    files >> file >> extra;
    if (file.empty() || !extra.empty()) { why = "expected one file name"; return false; }
    // An absolute name, or any name when there is no base directory, is used unchanged.
    std::string path = file[0] == '/' || baseDir.empty() ? file : baseDir + "/" + file;
    if (!ReadFile(path, item.data)) { why = "cannot read " + path; return false; }
    return true;
}

}  // namespace

bool ParseManifest(const std::string& text, const std::string& baseDir, std::vector<ModuleItem>& items,
                   std::string& error) {
    items.clear();
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline leaves the '\r' of a CRLF line end, which would otherwise become part of a
        // string.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        // A fresh item for each line keeps an id or name from carrying over to the next.
        ModuleItem item;
        std::string why;
        if (!ParseLine(line.substr(first), baseDir, item, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        items.push_back(std::move(item));
    }
    return true;
}

}  // namespace qorres
