#include "resource_library/AppPathsSetting.h"

#include <cstdlib>
#include <fstream>

#include "resource_library/ResNames.h"

namespace qorres {
namespace {

const char kLobbyKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\QorNew.exe";
const char kPathValue[] = "Path";
constexpr size_t kMaxValue = 256;

std::string StoreFile() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/kova/settings.ini";
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.config/kova/settings.ini" : std::string();
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

}  // namespace

AppPathResult ReadLobbyAppPath(std::string& path) {
    std::string file = StoreFile();
    if (file.empty()) return AppPathResult::NoKey;
    std::ifstream in(file);
    if (!in) return AppPathResult::NoKey;
    bool inKey = false, keySeen = false;
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            inKey = EqualNoCase(Trim(line.substr(1, line.size() - 2)).c_str(), kLobbyKey);
            keySeen = keySeen || inKey;
            continue;
        }
        size_t eq = line.find('=');
        if (!inKey || eq == std::string::npos || !EqualNoCase(Trim(line.substr(0, eq)).c_str(), kPathValue))
            continue;
        std::string value = Trim(line.substr(eq + 1));
        if (value.size() >= kMaxValue) return AppPathResult::NoValue;
        path = value;
        return AppPathResult::Found;
    }
    return keySeen ? AppPathResult::NoValue : AppPathResult::NoKey;
}

}  // namespace qorres
