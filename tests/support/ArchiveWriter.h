// Writes small resource archives of both layouts for the tests, the benchmarks and the fuzz
// seeds (written out with testsupport::WriteFile).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace archive {

struct Entry {
    std::string name;
    std::string data;
    uint32_t accessTime = 0;
    uint32_t modifyTime = 0;
};

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& b, size_t at, uint32_t v);

// Headed directory archive: magic, type, count, 276-byte entries, then the data.
Bytes Directory(const std::vector<Entry>& entries, uint32_t type = 3);
// Plain archive: count (the end marker included), 20-byte entries, then the data.
Bytes Plain(const std::vector<Entry>& entries);

// Offsets of the table fields, for corrupting an archive.
inline size_t DirectoryEntryAt(size_t i) { return 12 + 276 * i; }
inline size_t PlainEntryAt(size_t i) { return 4 + 20 * i; }

}  // namespace archive
