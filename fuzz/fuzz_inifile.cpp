// Settings files: the first byte picks a section or none, the rest is the text.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "foundation/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kSections[] = {nullptr, "Setting", "Video", ""};
    const char* section = size ? kSections[data[0] % 4] : nullptr;
    const char* text = size ? reinterpret_cast<const char*>(data) + 1 : nullptr;
    IniFile ini;
    ini.LoadText(text, size ? size - 1 : 0, section);
    char value[IniFile::VALUE_SIZE];
    char small[4];
    for (const char* key : {"Emulation", "Sound", "Tone", "", "A"}) {
        ini.GetValue(key, value);
        ini.GetValue(key, small);
    }
    return 0;
}
