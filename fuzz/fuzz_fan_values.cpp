// The fan-value file's text and the file name the lobby's command text gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "session/FanValueFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int score = 0, values[FAN_SLOTS] = {};
    ParseFanValues(reinterpret_cast<const char*>(data), size, score, values);
    const std::string name(reinterpret_cast<const char*>(data), size < 300 ? size : 300);
    std::string path;
    if (ResolveFanValueFile(name.c_str(), path)) {
        // Whatever was accepted stays a plain name inside the resource folder.
        const std::string plain = path.substr(9);
        if (path.compare(0, 9, "resource\\") != 0 || plain.find_first_of("\\/:") != std::string::npos ||
            plain == ".." || plain.empty())
            std::abort();
    }
    return 0;
}
