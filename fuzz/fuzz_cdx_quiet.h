// Shared by the device-layer fuzz targets: failure boxes answered silently, and a private
// working directory for the files the loaders read and write.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/MessageBox.h"

namespace fuzzcdx {

class SilentBoxes : public platform::MessageBoxes {
public:
    int Show(const platform::Window*, const std::string&, const std::string&, UINT type) override {
        return platform::DefaultAnswer(type);
    }
};

inline void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    static SilentBoxes boxes;
    platform::InstallMessageBoxes(&boxes);
    char tmpl[] = "/tmp/kova_fuzz_cdx_XXXXXX";
    if (::mkdtemp(tmpl) && ::chdir(tmpl) == 0) return;
}

inline bool WriteInput(const char* path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

}  // namespace fuzzcdx
