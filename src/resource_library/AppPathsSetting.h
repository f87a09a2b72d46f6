// Read-only look-up of the lobby program's install path in the per-user settings store.
#pragma once

#include <string>

namespace qorres {

// Result of reading the lobby program's "Path" value.
enum class AppPathResult { NoKey, NoValue, Found };

// The store file of the key is "AppPaths.ini" in the settings store's folder
// (platform::SettingsStore::PathFor("", "AppPaths")); the lobby program is its section
// [QorNew.exe], the value "Path". A value of 256 bytes or more counts as unreadable.
AppPathResult ReadLobbyAppPath(std::string& path);

}  // namespace qorres
