#include "platform/FileSystem.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/UserDirs.h"

namespace platform {
namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `part` without regard to case; empty when none.
std::string FindNoCase(const std::string& dir, std::string_view part) {
    std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(dir.empty() ? "." : dir.c_str()), closedir);
    if (!d) return {};
    std::string found;
    while (dirent* e = readdir(d.get())) {
        if (EqualNoCase(e->d_name, part)) {
            // Several names may differ only in case: take the smallest, so the choice is stable.
            if (found.empty() || found > e->d_name) found = e->d_name;
        }
    }
    return found;
}

std::string Join(const std::string& dir, std::string_view part) {
    if (dir.empty()) return std::string(part);
    if (dir.back() == '/') return dir + std::string(part);
    return dir + "/" + std::string(part);
}

}  // namespace

std::string NativePath(std::string_view windowsPath) {
    std::string out;
    out.reserve(windowsPath.size());
    for (char c : windowsPath) {
        char n = c == '\\' ? '/' : c;
        if (n == '/' && !out.empty() && out.back() == '/') continue;
        out += n;
    }
    return out;
}

std::string ResolvePath(std::string_view windowsPath) {
    std::string native = NativePath(windowsPath);
    if (native.empty() || Exists(native)) return native;
    std::string resolved = native.front() == '/' ? "/" : "";
    size_t pos = native.front() == '/' ? 1 : 0;
    while (pos <= native.size()) {
        size_t end = native.find('/', pos);
        if (end == std::string::npos) end = native.size();
        std::string_view part(native.data() + pos, end - pos);
        pos = end + 1;
        if (part.empty()) continue;
        std::string exact = Join(resolved, part);
        if (part == "." || part == ".." || Exists(exact)) {
            resolved = exact;
            continue;
        }
        std::string match = FindNoCase(resolved, part);
        if (match.empty()) return pos >= native.size() ? exact : native;  // a new last part stays as given
        resolved = Join(resolved, match);
    }
    return resolved;
}

std::FILE* OpenFile(std::string_view windowsPath, const char* mode) {
    return std::fopen(ResolvePath(windowsPath).c_str(), mode);
}

bool ReadWholeFile(const std::string& nativePath, std::string& text) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(nativePath.c_str(), "rb"), &std::fclose);
    if (!f) return false;
    std::string bytes;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0;) bytes.append(buffer, n);
    if (std::ferror(f.get())) return false;
    text = std::move(bytes);
    return true;
}

bool FileExists(std::string_view windowsPath) { return Exists(ResolvePath(windowsPath)); }

bool IsDirectory(std::string_view windowsPath) {
    struct stat st;
    return stat(ResolvePath(windowsPath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFile(std::string_view windowsPath) {
    std::string path = ResolvePath(windowsPath);
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return unlink(path.c_str()) == 0;
}

bool CreateDirectory(std::string_view windowsPath) { return MakeDirectories(ResolvePath(windowsPath), 0755); }

std::optional<FileTimes> GetFileTimes(std::string_view windowsPath) {
    struct stat st;
    if (stat(ResolvePath(windowsPath).c_str(), &st) != 0) return std::nullopt;
    return FileTimes{st.st_mtime, st.st_atime, st.st_ctime};
}

bool SetFileModified(std::string_view windowsPath, int64_t modified) {
    struct stat st;
    std::string path = ResolvePath(windowsPath);
    if (stat(path.c_str(), &st) != 0) return false;
    timeval times[2] = {{st.st_atime, 0}, {static_cast<time_t>(modified), 0}};
    return utimes(path.c_str(), times) == 0;
}

std::optional<uint64_t> FileSize(std::string_view windowsPath) {
    struct stat st;
    if (stat(ResolvePath(windowsPath).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match with one backtrack point for the last '*'.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || EqualNoCase(name.substr(n, 1), pattern.substr(p, 1)))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<DirectoryEntry> ListDirectory(std::string_view windowsPath, std::string_view pattern) {
    std::vector<DirectoryEntry> entries;
    std::string dir = ResolvePath(windowsPath);
    std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(dir.empty() ? "." : dir.c_str()), closedir);
    if (!d) return entries;
    while (dirent* e = readdir(d.get())) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (!MatchesPattern(e->d_name, pattern)) continue;
        struct stat st;
        if (stat(Join(dir, e->d_name).c_str(), &st) != 0) continue;
        entries.push_back(DirectoryEntry{e->d_name, S_ISDIR(st.st_mode), static_cast<uint64_t>(st.st_size), st.st_mtime});
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

std::string ProgramDirectory() {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    std::string path(buffer, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace platform
