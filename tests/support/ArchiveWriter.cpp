/*
 * Builds both layouts the same way: a zeroed table of full size first, then each entry's data
 * appended behind it. The buffer's size just before an append is therefore that entry's data
 * offset. Names are cut to fit their fields.
 */
#include "support/ArchiveWriter.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace archive {

// Stores the low byte first and grows the buffer when the field would pass its end.
void Put32(Bytes& b, size_t at, uint32_t v) {
    if (b.size() < at + 4) b.resize(at + 4);
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

Bytes Directory(const std::vector<Entry>& entries, uint32_t type) {
    Bytes b(12 + 276 * entries.size(), 0);
    Put32(b, 0, 0x43445852);
    Put32(b, 4, type);
    Put32(b, 8, uint32_t(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        size_t e = DirectoryEntryAt(i);
        Put32(b, e, uint32_t(b.size()));
        // At most 259 of the field's 260 bytes are filled, so a zero always ends the name.
        std::memcpy(&b[e + 4], entries[i].name.data(), std::min<size_t>(entries[i].name.size(), 259));
        Put32(b, e + 264, entries[i].accessTime);
        Put32(b, e + 268, entries[i].modifyTime);
        Put32(b, e + 272, uint32_t(entries[i].data.size()));
        b.insert(b.end(), entries[i].data.begin(), entries[i].data.end());
    }
    return b;
}

Bytes Plain(const std::vector<Entry>& entries) {
    const size_t count = entries.size() + 1;
    Bytes b(4 + 20 * count, 0);
    Put32(b, 0, uint32_t(count));
    for (size_t i = 0; i < entries.size(); ++i) {
        size_t e = PlainEntryAt(i);
        Put32(b, e, uint32_t(b.size()));
        std::memcpy(&b[e + 4], entries[i].name.data(), std::min<size_t>(entries[i].name.size(), 13));
        b.insert(b.end(), entries[i].data.begin(), entries[i].data.end());
    }
    // Entries here carry no size; the marker's offset, the archive's end, bounds the last entry's
    // data.
    Put32(b, PlainEntryAt(entries.size()), uint32_t(b.size()));
    std::memcpy(&b[PlainEntryAt(entries.size()) + 4], "END", 3);
    return b;
}

}  // namespace archive
