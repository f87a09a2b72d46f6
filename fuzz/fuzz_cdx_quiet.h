// Shared by the device-layer fuzz targets: failure boxes answered silently, and a private
// working directory for the files the loaders read and write.
#pragma once

#include <fcntl.h>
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

// The private working directory, made once.
inline const std::string& WorkDir() {
    static std::string dir = [] {
        static SilentBoxes boxes;
        platform::InstallMessageBoxes(&boxes);
        char tmpl[] = "/tmp/kova_fuzz_cdx_XXXXXX";
        return std::string(::mkdtemp(tmpl) ? tmpl : "/tmp");
    }();
    return dir;
}

// Runs one input inside the private directory and returns to the caller's (the fuzzer
// reads its corpus by relative paths).
class InWorkDir {
public:
    InWorkDir() : m_back(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (::chdir(WorkDir().c_str()) != 0) return;
    }
    ~InWorkDir() {
        if (m_back >= 0 && ::fchdir(m_back) == 0) ::close(m_back);
    }
    InWorkDir(const InWorkDir&) = delete;
    InWorkDir& operator=(const InWorkDir&) = delete;

private:
    int m_back;
};

inline bool WriteInput(const char* path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

}  // namespace fuzzcdx
