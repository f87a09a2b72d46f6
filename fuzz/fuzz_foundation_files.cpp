// The foundation's readers of named files (settings files and resource scripts): the first
// byte picks the reader and how the file lies (its bytes, empty, a folder of that name,
// missing), the rest is the file.
#include <cstddef>
#include <cstdint>

#include "foundation/IniFile.h"
#include "foundation/RC.h"
#include "fuzz_cdx_quiet.h"

namespace {

constexpr const char* kName = "input.bin";

void LoadSettings() {
    IniFile ini;
    ini.Load(kName, "Setting");
    char value[IniFile::VALUE_SIZE];
    ini.GetValue("Sound", value);
}

void OpenScript() {
    RC rc;
    if (rc.Open(kName)) rc.GetItem(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 64 * 1024) return 0;
    fuzzcdx::InWorkDir here;
    if (!fuzzcdx::PlaceInput(kName, fuzzcdx::FormOf(data[0]), data + 1, size - 1)) return 0;
    if (data[0] & 4) OpenScript();
    else LoadSettings();
    return 0;
}
