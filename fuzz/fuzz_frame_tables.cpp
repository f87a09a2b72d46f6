// The room table (bet.ini) and the crystal map: the first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/CrystalMapReader.h"
#include "frame/HallConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        HallConfig config;
        config.LoadRoomTable(text);
    } else {
        std::vector<CrystalPair> pairs;
        ReadCrystalPairs(text, pairs);
    }
    return 0;
}
