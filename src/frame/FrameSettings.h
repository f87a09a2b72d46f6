// The frame's settings: the values kept in the settings store (section "Setting") and the
// two env.ini readers beside the program.
#pragma once

#include <string>

class IniFile;

namespace frame_settings {

constexpr const char* SECTION = "Setting";
constexpr const char* REGISTRY_KEY = "KovaTable";
// The seven switches of the setting panel, in the order they are read and written.
constexpr int SWITCHES = 7;
extern const char* const SWITCH_NAMES[SWITCHES];  // "BGM", "Table", ..., "Cash"

// A stored tone outside 0 to 3 reads as 0; a switch reads as 1 unless it is 0.
int ToneOf(int stored);
int SwitchOf(int stored);

// Emulation is wanted unless "Emulation" has exactly the value "off" in either file.
bool WantsEmulation(const IniFile& env, const IniFile& parentEnv);
// "Sound" of resource\env.ini as it stands (empty when missing); only "off" switches sound off.
std::string SoundValue(const IniFile& env);

}  // namespace frame_settings
