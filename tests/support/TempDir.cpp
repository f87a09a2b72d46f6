/*
 * Scope guards that make a temporary folder, change the working directory or set an environment
 * variable, and undo it at destruction. The last two act on the whole process, so nested guards
 * must end in reverse order.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

TempDir::TempDir(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    // mkdtemp has replaced the X characters in place, so pattern now holds the real name.
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ChangeDir::ChangeDir(const std::string& dir) : old_(std::filesystem::current_path().string()) {
    std::filesystem::current_path(dir);
}

ChangeDir::~ChangeDir() {
    std::error_code ignored;
    std::filesystem::current_path(old_, ignored);
}

SetEnv::SetEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
        // Tells a variable that was set but empty from one that was not set, which the destructor
        // removes again.
        had_ = true;
        old_ = old;
    }
    ::setenv(name, value.c_str(), 1);
}

SetEnv::~SetEnv() {
    if (had_) {
        ::setenv(name_.c_str(), old_.c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

}  // namespace testsupport
