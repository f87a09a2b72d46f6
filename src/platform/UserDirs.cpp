/*
 * Works out per-user directories from the environment and creates them with mkdir. An XDG variable
 * counts only when it is an absolute path; an empty or relative one is treated as unset.
 */
#include "platform/UserDirs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {

std::string ConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.config";
}

bool MakeDirectories(const std::string& path, unsigned mode) {
    if (path.empty()) return false;
    // Makes each prefix in turn: "/a/b" gives "/a", then "/a/b". Starting at 1 avoids an empty
    // prefix for the root.
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos != path.size() && path[pos] != '/') continue;
        std::string part = path.substr(0, pos);
        if (mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also reported for a plain file, so stat decides.
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string PrivateRuntimeDir(const std::string& name) {
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    std::string dir;
    if (xdg && *xdg == '/') {
        dir = std::string(xdg) + "/" + name;
    } else {
        dir = "/tmp/" + name + "-" + std::to_string(getuid());
    }
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return {};
    // Someone else's directory, or one that others can enter, is not ours to use.
    struct stat st;
    // lstat does not follow a symbolic link, so a link fails S_ISDIR.
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return {};
    if ((st.st_mode & 077) != 0 && chmod(dir.c_str(), 0700) != 0) return {};
    return dir;
}

}  // namespace platform
