#include "frame/FrameSettings.h"

#include <cstring>

#include "foundation/IniFile.h"

namespace frame_settings {

const char* const SWITCH_NAMES[SWITCHES] = {"BGM", "Table", "Phrase", "Picture", "Bubble", "Cursor", "Cash"};

int ToneOf(int stored) { return stored >= 0 && stored <= 3 ? stored : 0; }

int SwitchOf(int stored) { return stored != 0 ? 1 : 0; }

namespace {

bool IsOff(const IniFile& ini, const char* key) {
    char value[IniFile::LINE_SIZE] = {};
    return ini.GetValue(key, value) == 0 && std::strcmp(value, "off") == 0;
}

}  // namespace

bool WantsEmulation(const IniFile& env, const IniFile& parentEnv) {
    return !IsOff(env, "Emulation") && !IsOff(parentEnv, "Emulation");
}

std::string SoundValue(const IniFile& env) {
    // Big enough for the longest value the reader gives, so nothing is cut or overrun.
    char value[IniFile::LINE_SIZE] = {};
    env.GetValue("Sound", value);
    return value;
}

}  // namespace frame_settings
