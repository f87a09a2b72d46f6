/*
 * Writes, reads and lists files in single calls, with the byte-vector forms built on the string
 * ones. Reading and writing report failure through the result, while the listing throws when the
 * folder cannot be opened.
 */
#include "support/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {

namespace fs = std::filesystem;

bool WriteFile(const std::string& path, std::string_view bytes) {
    const fs::path p(path);
    // A failure here needs no report of its own: the file then does not open, and the failed
    // stream gives false.
    std::error_code ignored;
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// A file that cannot be opened reads as empty, so use Exists to tell the two apart.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    const std::string bytes = ReadFile(path);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool Exists(const std::string& path) { return fs::exists(path); }

std::vector<std::string> ListDir(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(path)) names.push_back(e.path().filename());
    // Directory iteration has no set order; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
