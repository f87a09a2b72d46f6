/*
 * Turns the bytes of a resource module into a list of entries, and a list of items back into such
 * bytes. On the way in, ParseModuleIndex checks the header and the table size, then hands each
 * fixed-size record to ReadEntry. On the way out, WriteModule checks the items before it touches
 * the output. Both directions share ValidType and ValidName. Parsed entries copy names but give
 * data only as offsets, so the caller must keep the file bytes to reach the data.
 */
#include "resource_library/ResModuleFormat.h"

#include <cstring>
#include <set>
#include <utility>

#include "resource_library/ByteReader.h"
#include "resource_library/ResNames.h"

namespace qorres {
namespace {

const uint8_t kMagic[4] = {'Q', 'R', 'E', 'S'};

bool ValidType(uint16_t t) { return t >= 1 && t <= 4; }

bool ValidName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxResNameLength && name[0] != '#' &&
           name.find('\0') == std::string::npos;
}

void PutU16(std::vector<uint8_t>& v, size_t at, uint16_t x) {
    v[at] = uint8_t(x);
    v[at + 1] = uint8_t(x >> 8);
}

void PutU32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) v[at + i] = uint8_t(x >> (8 * i));
}

// The caller must already know that the whole record at `at` lies inside the file. On false, e may
// be half filled, and ParseModuleIndex drops it.
bool ReadEntry(const uint8_t* data, size_t size, size_t at, ResEntry& e) {
    const uint8_t* p = data + at;
    uint16_t type = ReadU16(p);
    uint16_t nameLength = ReadU16(p + 2);
    uint32_t id = ReadU32(p + 4);
    uint32_t nameOffset = ReadU32(p + 8);
    e.offset = ReadU32(p + 12);
    e.length = ReadU32(p + 16);
    if (!ValidType(type) || !InBounds(e.offset, e.length, size)) return false;
    e.type = ResType(type);
    if (nameLength == 0) {
        if (id == 0 || id > kMaxResId) return false;
        e.id = id;
        return true;
    }
    // A named record must carry id 0, so an entry is found by id or by name but not both.
    if (id != 0 || !InBounds(nameOffset, nameLength, size)) return false;
    e.name.assign(reinterpret_cast<const char*>(data + nameOffset), nameLength);
    return ValidName(e.name);
}

}  // namespace

bool ParseModuleIndex(const uint8_t* data, size_t size, std::vector<ResEntry>& entries) {
    entries.clear();
    if (!data || size < kModuleHeaderSize || size > kMaxModuleFileSize) return false;
    if (std::memcmp(data, kMagic, 4) != 0 || ReadU16(data + 4) != kModuleVersion || ReadU16(data + 6) != 0)
        return false;
    const uint32_t count = ReadU32(data + 8);
    // The count is widened to 64 bits so that the product cannot wrap. Checking it before reserve
    // means a huge count in a short file fails here instead of allocating.
    if (!InBounds(kModuleHeaderSize, uint64_t(count) * kModuleEntrySize, size)) return false;
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        ResEntry e;
        if (!ReadEntry(data, size, kModuleHeaderSize + size_t(i) * kModuleEntrySize, e)) {
            entries.clear();
            return false;
        }
        entries.push_back(std::move(e));
    }
    return true;
}

bool WriteModule(const std::vector<ModuleItem>& items, std::vector<uint8_t>& out, std::string& error) {
    std::set<std::pair<int, std::string>> seen;
    uint64_t total = kModuleHeaderSize + uint64_t(items.size()) * kModuleEntrySize;
    for (const ModuleItem& item : items) {
        // Names are folded so "logo" and "LOGO" clash. A valid name cannot start with '#', so
        // "#12" for id 12 never meets a name.
        std::string key = item.name.empty() ? "#" + std::to_string(item.id) : UpperAscii(item.name);
        if (!ValidType(uint16_t(item.type))) { error = "unknown resource type"; return false; }
        if (item.name.empty() && (item.id == 0 || item.id > kMaxResId)) {
            error = "resource id out of range (1 to 65535): " + std::to_string(item.id);
            return false;
        }
        if (!item.name.empty() && (item.id != 0 || !ValidName(item.name))) {
            error = "bad resource name: " + item.name;
            return false;
        }
        // The type is part of the key, so a bitmap and a string may share an id.
        if (!seen.insert({int(item.type), key}).second) { error = "duplicate resource: " + key; return false; }
        total += item.name.size() + item.data.size();
    }
    // Nothing is written to `out` before this point, so a failure leaves it as it was. The limit
    // also keeps the offsets below within 32 bits.
    if (total > kMaxModuleFileSize) { error = "module too large"; return false; }

    out.assign(kModuleHeaderSize + items.size() * kModuleEntrySize, 0);
    std::memcpy(out.data(), kMagic, 4);
    PutU16(out, 4, kModuleVersion);
    PutU32(out, 8, uint32_t(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        const ModuleItem& item = items[i];
        const size_t at = kModuleHeaderSize + i * kModuleEntrySize;
        PutU16(out, at, uint16_t(item.type));
        PutU16(out, at + 2, uint16_t(item.name.size()));
        PutU32(out, at + 4, item.id);
        // The offset is the size just before the bytes are appended. With one item named "AB"
        // holding 3 bytes, the table ends at 32, the name sits at 32, the data at 34 and the file
        // is 37 bytes.
        PutU32(out, at + 8, item.name.empty() ? 0 : uint32_t(out.size()));
        out.insert(out.end(), item.name.begin(), item.name.end());
        PutU32(out, at + 12, uint32_t(out.size()));
        PutU32(out, at + 16, uint32_t(item.data.size()));
        out.insert(out.end(), item.data.begin(), item.data.end());
    }
    return true;
}

}  // namespace qorres
