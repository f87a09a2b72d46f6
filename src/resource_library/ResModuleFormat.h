// The resource module file: a small indexed container of bitmaps (whole BMP files),
// strings (Big5 bytes), icons and cursors (whole .ico / .cur files).
//
// Layout, little-endian:
//   header  "QRES"  u16 version (1)  u16 reserved (0)  u32 entry count
//   entries u16 type  u16 name length  u32 id  u32 name offset  u32 data offset  u32 data length
//   then the names and data the entries point at.
// An entry with name length 0 is found by its id (1 to 65535); otherwise by its name
// (1 to 255 bytes, no NUL, not starting with '#', compared without regard to case).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qorres {

enum class ResType : uint16_t { Bitmap = 1, String = 2, Icon = 3, Cursor = 4 };

constexpr uint16_t kModuleVersion = 1;
constexpr size_t kModuleHeaderSize = 12;
constexpr size_t kModuleEntrySize = 20;
constexpr size_t kMaxResNameLength = 255;
constexpr uint32_t kMaxResId = 0xFFFF;
constexpr size_t kMaxModuleFileSize = size_t(64) << 20;

struct ResEntry {
    ResType type = ResType::Bitmap;
    uint32_t id = 0;   // 0 for a named entry
    std::string name;  // empty for an entry found by id
    uint32_t offset = 0;
    uint32_t length = 0;
};

// Reads and checks the index of a module file. False (with `entries` cleared) for a file
// that is not a module or whose entries point outside it.
bool ParseModuleIndex(const uint8_t* data, size_t size, std::vector<ResEntry>& entries);

// One resource to be written into a module.
struct ModuleItem {
    ResType type = ResType::Bitmap;
    uint32_t id = 0;
    std::string name;
    std::vector<uint8_t> data;
};

// Builds a module file; false with a reason for items the format cannot hold (bad id or
// name, duplicates, too large).
bool WriteModule(const std::vector<ModuleItem>& items, std::vector<uint8_t>& out, std::string& error);

}  // namespace qorres
