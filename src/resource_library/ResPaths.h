// Files and directories as the resource library sees them: Windows-style names mapped to
// native paths, letter case forgiven, the library search order and the hall's base path.
#pragma once

#include <string>
#include <vector>

namespace qorres {

// "..\a\\b" -> "../a/b": backslashes become slashes, repeated separators collapse.
std::string NativePath(const std::string& path);
// The native path of an existing regular file named by `path` (Windows or native form),
// matching each component without regard to case when the exact name is absent; empty
// when there is none.
std::string FindFile(const std::string& path);
bool FileExists(const std::string& path);

std::string CurrentDir();
// The directory of the running program.
std::string ProgramDir();
// Where a module named without a directory is looked for: the program's directory, the
// current directory, then each directory of LD_LIBRARY_PATH.
std::vector<std::string> LibrarySearchDirs();

// The data file of a module name: "X.dll" -> "X.qrm", "X" -> "X.qrm", any other
// extension kept.
std::string ModuleFileName(const std::string& name);
// Loads by name: a name with a directory part is taken relative to the current
// directory; a bare one is looked for along LibrarySearchDirs(). Empty when not found.
std::string FindModuleFile(const std::string& name);

// The downloader's file whose presence marks the hall's installation directory.
extern const char* const kDownloaderFile;

// The hall's installation directory: the current directory or its parent when the
// downloader's file is there, else the lobby program's "Path" from the settings store
// (the current directory when the store has no such entry).
std::string FindBasePath();

}  // namespace qorres
