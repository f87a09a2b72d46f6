// Files and paths. The system names files the Windows way ("resource\env.ini", "..\env.ini");
// these map to native paths, and a name whose letter case differs from the file on disk is
// still found.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Backslashes become slashes and repeated separators one; a drive prefix ("C:") is kept as
// a plain name part and never means the root.
std::string NativePath(std::string_view windowsPath);

// The existing file or folder the path names, letter case ignored where the exact name is
// missing; the native path unchanged when nothing matches. A path whose folders exist but
// whose last part does not keeps that part as given (for files about to be made).
std::string ResolvePath(std::string_view windowsPath);

// fopen of the resolved path.
std::FILE* OpenFile(std::string_view windowsPath, const char* mode);
// Why a whole file could not be read.
enum class ReadResult { Ok, Missing, Folder, Unreadable, Empty, TooLarge };
// The largest file read whole unless a caller asks for less: the biggest files read whole are
// the music loops (under 3 MB in the sound set; 12 minutes of CD-quality stereo still fit) and
// resource modules (their format stops at 64 MB).
constexpr uint64_t kMaxWholeFile = uint64_t(128) << 20;
// The whole file at a native path (not resolved), bytes as they are. Anything but Ok leaves
// `bytes` as it was; nothing throws.
ReadResult ReadFileBytes(const std::string& nativePath, std::string& bytes, uint64_t maxSize = kMaxWholeFile);
ReadResult ReadFileBytes(const std::string& nativePath, std::vector<uint8_t>& bytes,
                         uint64_t maxSize = kMaxWholeFile);
// A data file (picture, wave, module): FALSE for a folder, a missing, unreadable, empty or
// oversized file.
inline bool ReadWholeFile(const std::string& nativePath, std::vector<uint8_t>& bytes) {
    return ReadFileBytes(nativePath, bytes) == ReadResult::Ok;
}
// A text file (settings, scripts, tables), where an empty file is empty text: FALSE for a
// folder, a missing, unreadable or oversized file.
bool ReadTextFile(const std::string& nativePath, std::string& text, uint64_t maxSize = kMaxWholeFile);

bool FileExists(std::string_view windowsPath);
bool IsDirectory(std::string_view windowsPath);
// A missing file is not an error here: FALSE, nothing else happens.
bool DeleteFile(std::string_view windowsPath);
// Makes the folder and missing parents; TRUE when it exists afterwards.
bool CreateDirectory(std::string_view windowsPath);

struct FileTimes {
    int64_t modified = 0;  // seconds since 1970, UTC
    int64_t accessed = 0;
    int64_t changed = 0;  // status change (the nearest there is to a creation time)
};
std::optional<FileTimes> GetFileTimes(std::string_view windowsPath);
bool SetFileModified(std::string_view windowsPath, int64_t modified);
std::optional<uint64_t> FileSize(std::string_view windowsPath);

struct DirectoryEntry {
    std::string name;
    bool directory = false;
    uint64_t size = 0;
    int64_t modified = 0;
};
// The entries of a folder whose names match `pattern` ('*' and '?', letter case ignored),
// sorted by name; "." and ".." are left out.
std::vector<DirectoryEntry> ListDirectory(std::string_view windowsPath, std::string_view pattern = "*");
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The folder of the running program.
std::string ProgramDirectory();

}  // namespace platform
