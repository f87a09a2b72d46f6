// Per-user directories: settings under the XDG config directory, sockets and locks under
// the runtime directory.
#pragma once

#include <string>

namespace platform {

// $XDG_CONFIG_HOME, else $HOME/.config (not created).
std::string ConfigHome();

// A directory only this user can reach, made if missing: $XDG_RUNTIME_DIR/<name>, or
// /tmp/<name>-<uid> when there is no runtime directory. Empty when it cannot be made safely
// (wrong owner, open permissions).
std::string PrivateRuntimeDir(const std::string& name);

// Makes the directory and its parents; TRUE when it exists afterwards.
bool MakeDirectories(const std::string& path, unsigned mode = 0755);

}  // namespace platform
