// Runs a test inside a fresh temporary working directory ("CDX.TMP" is relative), removed
// afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/cdx_tests_XXXXXX";
        m_path = ::mkdtemp(tmpl) ? tmpl : "";
        m_old = std::filesystem::current_path();
        std::filesystem::current_path(m_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::current_path(m_old, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::filesystem::path m_old;
};
