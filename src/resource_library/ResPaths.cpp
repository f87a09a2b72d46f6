/*
 * Turns names into paths of files that exist. FindFile does the actual lookup. FindModuleFile
 * first derives the data file's name, then tries it along LibrarySearchDirs, while FindBasePath
 * looks for a marker file before it asks the settings store. The lookups report failure as an
 * empty string.
 */
#include "resource_library/ResPaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/FileSystem.h"
#include "resource_library/AppPathsSetting.h"
#include "resource_library/ResNames.h"

namespace qorres {

const char* const kDownloaderFile = "libvandrel.so";

namespace {

bool IsRegularFile(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// "/a/b" gives "/a", "/a" gives "/", and a name without a slash gives an empty string.
std::string ParentOf(const std::string& dir) {
    size_t slash = dir.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : dir.substr(0, slash);
}

}  // namespace

std::string NativePath(const std::string& path) { return platform::NativePath(path); }

std::string FindFile(const std::string& path) {
    if (path.empty()) return {};
    std::string resolved = platform::ResolvePath(path);
    return IsRegularFile(resolved) ? resolved : std::string();
}

bool FileExists(const std::string& path) { return !FindFile(path).empty(); }

std::string CurrentDir() {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

std::string ProgramDir() { return platform::ProgramDirectory(); }

std::vector<std::string> LibrarySearchDirs() {
    std::vector<std::string> dirs{ProgramDir(), CurrentDir()};
    if (const char* lib = std::getenv("LD_LIBRARY_PATH")) {
        std::string list(lib);
        size_t pos = 0;
        while (pos <= list.size()) {
            size_t colon = list.find(':', pos);
            if (colon == std::string::npos) colon = list.size();
            // Empty items are skipped, so "/a::/b" adds two directories. After the last item pos
            // becomes size + 1, which ends the loop.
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
    // A dot counts only in the last path component. In "../lib" the last dot is at 1 and the slash
    // at 2, so there is no extension and the result is "../lib.qrm".
    bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
                        dot + 1 < native.size() && native[dot + 1] != '.';
    if (!hasExtension) return native + ".qrm";
    if (EqualNoCase(native.c_str() + dot, ".dll")) return native.substr(0, dot) + ".qrm";
    return native;
}

std::string FindModuleFile(const std::string& name) {
    std::string file = ModuleFileName(name);
    // An empty name comes back from ModuleFileName as a bare ".qrm", which must not be searched
    // for.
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
    // The length test leaves the root "/" whole.
    if (d.size() > 3 && d.back() == '/') d.pop_back();
    const std::string p = ParentOf(cwd);
    if (FileExists(Join(d, kDownloaderFile))) return d;
    if (!p.empty() && FileExists(Join(p, kDownloaderFile))) return p;
    std::string value;
    // A stored path is returned as it stands, without a check that the downloader's file is there.
    switch (ReadLobbyAppPath(value)) {
    case AppPathResult::NoKey: return d;
    case AppPathResult::Found: return value;
    case AppPathResult::NoValue: break;
    }
    return cwd;
}

}  // namespace qorres
