// Read-only look-up of the lobby program's install path in the per-user settings store.
#pragma once

#include <string>

namespace qorres {

// Result of reading the lobby program's "Path" value.
enum class AppPathResult { NoKey, NoValue, Found };

// The store is the INI file "kova/settings.ini" under $XDG_CONFIG_HOME (default
// ~/.config); the key is the section
// [SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\QorNew.exe], the value "Path".
// A value of 256 bytes or more counts as unreadable (NoValue).
AppPathResult ReadLobbyAppPath(std::string& path);

}  // namespace qorres
