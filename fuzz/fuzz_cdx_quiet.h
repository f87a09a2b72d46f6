// Shared by the device-layer fuzz targets: failure boxes answered silently, and a private
// working directory for the files the loaders read and write.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/MessageBox.h"
#include "platform/Runtime.h"

namespace fuzzcdx {

class SilentBoxes : public platform::MessageBoxes {
public:
    int Show(const platform::Window*, const std::string&, const std::string&, UINT type) override {
        return platform::DefaultAnswer(type);
    }
};

// The private working directory, made once and removed with what is left in it at exit,
// and the program's runtime with the silent boxes installed in it.
class WorkDirectory {
public:
    WorkDirectory() {
        platform::InstallMessageBoxes(&m_boxes);
        // In memory where the machine has it: every input is written to a file, and a disk's
        // truncation and write-back cost more than the rest of the input's run.
        std::string tmpl = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        tmpl += "/kova_fuzz_cdx_XXXXXX";
        m_path = ::mkdtemp(&tmpl[0]) ? tmpl : "";
    }
    ~WorkDirectory() {
        if (m_path.empty()) return;
        // The files and folders the targets made here (none has folders inside a folder).
        if (DIR* d = ::opendir(m_path.c_str())) {
            while (dirent* e = ::readdir(d)) {
                std::string name = e->d_name;
                if (name == "." || name == "..") continue;
                std::string path = m_path + "/" + name;
                if (::unlink(path.c_str()) != 0) ::rmdir(path.c_str());
            }
            ::closedir(d);
        }
        ::rmdir(m_path.c_str());
    }
    const std::string& Path() const { return m_path; }

private:
    platform::Runtime m_runtime;
    SilentBoxes m_boxes;
    std::string m_path;
};

inline const std::string& WorkDir() {
    static WorkDirectory dir;
    return dir.Path();
}

// Runs one input inside the private directory and returns to the caller's (the fuzzer
// reads its corpus by relative paths).
class InWorkDir {
public:
    InWorkDir() : m_back(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (WorkDir().empty() || ::chdir(WorkDir().c_str()) != 0) return;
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

// How the input lies where a loader looks for its file: the bytes, an empty file, a folder of
// that name, or nothing at all.
enum class FileForm { Bytes, Empty, Folder, Missing };

inline FileForm FormOf(uint8_t selector) { return static_cast<FileForm>(selector % 4); }

inline bool PlaceInput(const char* path, FileForm form, const uint8_t* data, size_t size) {
    if (::unlink(path) != 0) ::rmdir(path);
    switch (form) {
    case FileForm::Bytes: return WriteInput(path, data, size);
    case FileForm::Empty: return WriteInput(path, nullptr, 0);
    case FileForm::Folder: return ::mkdir(path, 0700) == 0;
    case FileForm::Missing: return true;
    }
    return false;
}

}  // namespace fuzzcdx
