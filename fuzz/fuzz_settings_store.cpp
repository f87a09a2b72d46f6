// The settings file: a parsed file, written out and parsed again, gives the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using platform::SettingsStore;
    auto parsed = SettingsStore::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    auto again = SettingsStore::Parse(SettingsStore::Format(*parsed));
    if (!again || *again != *parsed) std::abort();
    return 0;
}
