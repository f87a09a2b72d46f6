#include "resource_library/ResPaths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "resource_library/AppPathsSetting.h"
#include "resource_library/ResNames.h"

namespace qorres {

const char* const kDownloaderFile = "libvandrel.so";

namespace {

bool IsRegularFile(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `name` without regard to case; empty if none.
std::string FindNoCase(const std::string& dir, const std::string& name) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return {};
    std::string found;
    while (dirent* e = ::readdir(d)) {
        if (EqualNoCase(e->d_name, name.c_str())) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string ParentOf(const std::string& dir) {
    size_t slash = dir.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : dir.substr(0, slash);
}

}  // namespace

std::string NativePath(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    return out;
}

std::string FindFile(const std::string& path) {
    std::string native = NativePath(path);
    if (native.empty()) return {};
    if (IsRegularFile(native)) return native;
    std::string built = native[0] == '/' ? "/" : "";
    size_t pos = native[0] == '/' ? 1 : 0;
    while (pos <= native.size()) {
        size_t next = native.find('/', pos);
        if (next == std::string::npos) next = native.size();
        std::string part = native.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty()) continue;
        std::string candidate = Join(built, part);
        if (part != "." && part != ".." && !Exists(candidate)) {
            std::string match = FindNoCase(built, part);
            if (match.empty()) return {};
            candidate = Join(built, match);
        }
        built = candidate;
    }
    return IsRegularFile(built) ? built : std::string();
}

bool FileExists(const std::string& path) { return !FindFile(path).empty(); }

std::string CurrentDir() {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

std::string ProgramDir() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    buf[n] = '\0';
    return ParentOf(buf);
}

std::vector<std::string> LibrarySearchDirs() {
    std::vector<std::string> dirs{ProgramDir(), CurrentDir()};
    if (const char* lib = std::getenv("LD_LIBRARY_PATH")) {
        std::string list(lib);
        size_t pos = 0;
        while (pos <= list.size()) {
            size_t colon = list.find(':', pos);
            if (colon == std::string::npos) colon = list.size();
            if (colon > pos) dirs.push_back(list.substr(pos, colon - pos));
            pos = colon + 1;
        }
    }
    return dirs;
}

std::string ModuleFileName(const std::string& name) {
    std::string native = NativePath(name);
    size_t slash = native.find_last_of('/');
    size_t dot = native.find_last_of('.');
    bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
                        dot + 1 < native.size() && native[dot + 1] != '.';
    if (!hasExtension) return native + ".qrm";
    if (EqualNoCase(native.c_str() + dot, ".dll")) return native.substr(0, dot) + ".qrm";
    return native;
}

std::string FindModuleFile(const std::string& name) {
    std::string file = ModuleFileName(name);
    if (file.empty() || file == ".qrm") return {};
    if (file.find('/') != std::string::npos) return FindFile(file);
    for (const std::string& dir : LibrarySearchDirs()) {
        if (dir.empty()) continue;
        std::string found = FindFile(Join(dir, file));
        if (!found.empty()) return found;
    }
    return {};
}

std::string FindBasePath() {
    const std::string cwd = CurrentDir();
    std::string d = cwd;
    if (d.size() > 3 && d.back() == '/') d.pop_back();
    const std::string p = ParentOf(cwd);
    if (FileExists(Join(d, kDownloaderFile))) return d;
    if (!p.empty() && FileExists(Join(p, kDownloaderFile))) return p;
    std::string value;
    switch (ReadLobbyAppPath(value)) {
    case AppPathResult::NoKey: return d;
    case AppPathResult::Found: return value;
    case AppPathResult::NoValue: break;
    }
    return cwd;
}

}  // namespace qorres
