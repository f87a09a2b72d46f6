// Remote file times (14 digits YYYYMMDDhhmmss) as the server's file list gives them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "patch_downloader/FileTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::time_t t = vandrel::ParseFileTime(text.c_str());
    if (t == -1) return 0;
    // A time is only read from 14 digits, whatever follows them.
    if (text.c_str()[0] == '\0' || std::string(text.c_str()).size() < 14) std::abort();
    for (size_t i = 0; i < 14; ++i)
        if (text[i] < '0' || text[i] > '9') std::abort();
    return 0;
}
