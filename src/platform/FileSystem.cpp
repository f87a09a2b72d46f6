/*
 * Lets paths written with backslashes and any letter case work on a case-sensitive POSIX file
 * system. Functions that take a windowsPath first send it through ResolvePath, which converts the
 * slashes and looks up the spelling found on disk, and then make the system call. The
 * ReadFileBytes overloads and ReadTextFile take native paths and skip that step; they share one
 * size-capped reader that reports its outcome as a ReadResult.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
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
    // lstat looks at the link itself, so a symbolic link counts as existing even when its target
    // is gone.
    return lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `part` without regard to case; empty when none.
std::string FindNoCase(const std::string& dir, std::string_view part) {
    // An empty dir stands for the current folder, which is how ResolvePath starts a relative path.
    // The unique_ptr closes the handle on every return.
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
    // No slash is added to an empty dir, since that would turn a relative path into an absolute
    // one.
    if (dir.empty()) return std::string(part);
    if (dir.back() == '/') return dir + std::string(part);
    return dir + "/" + std::string(part);
}

ReadResult OpenError(int error) {
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG) return ReadResult::Missing;
    return error == EISDIR ? ReadResult::Folder : ReadResult::Unreadable;
}

// Reads what is there, up to one byte past the cap; the size from fstat is only a hint (the
// file may change, and some files report 0).
template <typename Bytes>
ReadResult ReadLimited(int fd, uint64_t sizeHint, uint64_t maxSize, Bytes& out) {
    Bytes bytes;
    // The extra byte lets the end of the file show without growing the buffer: a 10-byte file gets
    // 11 bytes, and the read after the tenth returns 0.
    bytes.resize(size_t(std::min(sizeHint, maxSize)) + 1);
    size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            // A full buffer holding more than maxSize bytes proves the file is over the cap.
            // Otherwise it grows, but never beyond maxSize + 1; with a hint of 0 and a large cap
            // it goes from 1 byte to 4098.
            if (have > maxSize) return ReadResult::TooLarge;
            bytes.resize(size_t(std::min<uint64_t>(uint64_t(have) * 2 + 4096, maxSize + 1)));
        }
        const ssize_t got = ::read(fd, &bytes[have], bytes.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno == EISDIR ? ReadResult::Folder : ReadResult::Unreadable;
        if (got == 0) break;
        have += size_t(got);
    }
    if (have > maxSize) return ReadResult::TooLarge;
    if (have == 0) return ReadResult::Empty;
    bytes.resize(have);
    // The caller's buffer is replaced only on success; with any other result it keeps its old
    // content.
    out = std::move(bytes);
    return ReadResult::Ok;
}

template <typename Bytes>
ReadResult ReadInto(const std::string& path, Bytes& out, uint64_t maxSize) {
    if (path.empty()) return ReadResult::Missing;
    maxSize = std::min<uint64_t>(maxSize, SIZE_MAX / 2);  // the buffer holds a byte past the cap
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return OpenError(errno);
    struct stat st;
    ReadResult result;
    // A folder can be opened read-only on Linux, so it has to be recognised here. Only a regular
    // file's size is used to refuse early or as a hint; for other kinds the cap is enforced while
    // reading.
    if (::fstat(fd, &st) != 0) result = ReadResult::Unreadable;
    else if (S_ISDIR(st.st_mode)) result = ReadResult::Folder;
    else if (S_ISREG(st.st_mode) && uint64_t(st.st_size) > maxSize) result = ReadResult::TooLarge;
    else result = ReadLimited(fd, S_ISREG(st.st_mode) ? uint64_t(st.st_size) : 0, maxSize, out);
    ::close(fd);
    return result;
}

}  // namespace

std::string NativePath(std::string_view windowsPath) {
    std::string out;
    out.reserve(windowsPath.size());
    for (char c : windowsPath) {
        char n = c == '\\' ? '/' : c;
        // Runs of slashes collapse to one, also at the front, so ResolvePath sees no empty parts
        // except around a leading or trailing slash.
        if (n == '/' && !out.empty() && out.back() == '/') continue;
        out += n;
    }
    return out;
}

std::string ResolvePath(std::string_view windowsPath) {
    std::string native = NativePath(windowsPath);
    // An exact match wins and avoids reading any folder; the walk below is only for names that do
    // not exist as spelled.
    if (native.empty() || Exists(native)) return native;
    // With "resource/pic.bmp" on disk, "Resource\Pic.bmp" is resolved part by part: "Resource"
    // matches "resource", then "Pic.bmp" is looked up inside it and gives "resource/pic.bmp".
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
        // A missing last part keeps its spelling under the resolved folder, so a new file lands in
        // the existing one. The >= also covers a trailing slash. When a middle part is missing,
        // the whole native path is returned as given.
        if (match.empty()) return pos >= native.size() ? exact : native;  // a new last part stays as given
        resolved = Join(resolved, match);
    }
    return resolved;
}

std::FILE* OpenFile(std::string_view windowsPath, const char* mode) {
    // Because the path is resolved first, writing to a name that exists in another case opens that
    // file instead of making a second one.
    return std::fopen(ResolvePath(windowsPath).c_str(), mode);
}

ReadResult ReadFileBytes(const std::string& nativePath, std::string& bytes, uint64_t maxSize) {
    return ReadInto(nativePath, bytes, maxSize);
}

ReadResult ReadFileBytes(const std::string& nativePath, std::vector<uint8_t>& bytes, uint64_t maxSize) {
    return ReadInto(nativePath, bytes, maxSize);
}

bool ReadTextFile(const std::string& nativePath, std::string& text, uint64_t maxSize) {
    const ReadResult read = ReadFileBytes(nativePath, text, maxSize);
    // The reader leaves text alone for an empty file, so it is cleared here; other failures leave
    // the old text in place.
    if (read == ReadResult::Empty) text.clear();
    return read == ReadResult::Ok || read == ReadResult::Empty;
}

bool FileExists(std::string_view windowsPath) { return Exists(ResolvePath(windowsPath)); }

bool IsDirectory(std::string_view windowsPath) {
    struct stat st;
    return stat(ResolvePath(windowsPath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFile(std::string_view windowsPath) {
    std::string path = ResolvePath(windowsPath);
    struct stat st;
    // lstat does not follow links, so a link to a folder is removed as a link, while a real folder
    // is refused.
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
    // utimes sets both times at once, so the access time read above is written back, in whole
    // seconds.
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
            // On a mismatch the last '*' takes one more byte and matching restarts behind it. For
            // "abcb" and "*b" the first 'b' fits but leaves "cb" over, so the star grows until the
            // final 'b' matches.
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
        // stat follows links, so a link to a folder is listed as a folder and a link without a
        // target is left out.
        if (stat(Join(dir, e->d_name).c_str(), &st) != 0) continue;
        entries.push_back(DirectoryEntry{e->d_name, S_ISDIR(st.st_mode), static_cast<uint64_t>(st.st_size), st.st_mtime});
    }
    // readdir promises no order; sorting by name bytes makes the result repeatable.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

std::string ProgramDirectory() {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    // readlink writes no NUL, so the length it returns bounds the string.
    std::string path(buffer, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    // A program directly under the root keeps the slash: "/game" gives "/", while "/opt/x/app"
    // gives "/opt/x".
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace platform
