/*
 * Gathers the session settings from an optional key=value file and from environment variables,
 * then checks them. Both sources go into one map, the environment last, so it overrides the file;
 * a key found in neither leaves its field as it was, except that the nickname falls back to the
 * uid. Load changes fields before its last checks, so after a failure the object may be half
 * filled; Start therefore loads into a scratch object.
 */
#include "SessionSettings.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/FileSystem.h"

namespace qorapi {

namespace {

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

bool ReadFile(const std::string& path, std::map<std::string, std::string>& out) {
    std::string text;
    if (!platform::ReadTextFile(path, text)) return false;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Only the first "=" splits, so "joindata=a=b" gives the value "a=b". Of a key given
        // twice, the later line wins.
        const size_t eq = line.find('=');
        if (line.empty() || line[0] == '#' || line[0] == ';' || eq == std::string::npos) continue;
        out[Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
    }
    return true;
}

bool HasBlank(const std::string& s) { return s.find_first_of(" \t\r\n") != std::string::npos; }

}  // namespace

bool SessionSettings::Load(std::string& error) {
    std::map<std::string, std::string> values;
    // An unset or empty variable means no file, but a file that is named and cannot be read is an
    // error.
    if (const char* file = std::getenv("KOVA_QOR_SETTINGS"); file != nullptr && *file != '\0') {
        if (!ReadFile(file, values)) {
            error = std::string("cannot read the settings file ") + file;
            return false;
        }
    }
    const struct {
        const char* key;
        const char* variable;
    } names[] = {{"host", "KOVA_QOR_HOST"}, {"port", "KOVA_QOR_PORT"}, {"uid", "KOVA_QOR_UID"},
                 {"nickname", "KOVA_QOR_NICKNAME"}, {"kind", "KOVA_QOR_KIND"}, {"joindata", "KOVA_QOR_JOINDATA"}};
    // A variable that is set but empty still overrides: an empty KOVA_QOR_UID clears the file's
    // uid and ends in the error below. Unlike file values, these are not trimmed.
    for (const auto& n : names)
        if (const char* v = std::getenv(n.variable); v != nullptr) values[n.key] = v;

    if (values.count("host")) host = values["host"];
    if (values.count("port")) {
        char* end = nullptr;
        const long p = std::strtol(values["port"].c_str(), &end, 10);
        // The first test catches text without a number, the second leftovers as in "80x". A number
        // too big for long comes back as its limit and fails the range test.
        if (end == values["port"].c_str() || *end != '\0' || p <= 0 || p > 65535) {
            error = "bad port " + values["port"];
            return false;
        }
        port = static_cast<int>(p);
    }
    if (values.count("uid")) uid = values["uid"];
    // Must follow the uid assignment, since an absent or empty nickname takes its value.
    nickname = values.count("nickname") && !values["nickname"].empty() ? values["nickname"] : uid;
    if (values.count("kind")) kind = values["kind"];
    if (values.count("joindata")) joinData = values["joindata"];
    if (uid.empty()) {
        error = "no user id (uid / KOVA_QOR_UID)";
        return false;
    }
    // Under 80 bytes, so that each value fits with its terminator into the 80-byte buffers
    // CopyText fills.
    if (HasBlank(uid) || HasBlank(nickname) || HasBlank(kind) || uid.size() >= 80 || nickname.size() >= 80 ||
        kind.size() >= 80 || joinData.size() >= 1024) {
        error = "uid, nickname and kind must be single words under 80 bytes, the join data under 1024";
        return false;
    }
    return true;
}

}  // namespace qorapi
