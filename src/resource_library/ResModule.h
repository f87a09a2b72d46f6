// A resource module file read into memory and indexed. Modules are shared by path and
// counted: every holder of a handle calls Release once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "resource_library/QorBitmap.h"
#include "resource_library/ResModuleFormat.h"

namespace qorres {

// How a resource is asked for: by id (1 to 65535) or by name.
struct ResKey {
    uint32_t id = 0;
    std::string name;

    static ResKey Id(uint32_t id) { return ResKey{id, {}}; }
    // "#123" stands for id 123, as resource names do; anything else is a name.
    static ResKey Parse(const char* text);
};

class ResModule {
public:
    // Opens the module file at a native path; null when it is missing, unreadable, too
    // large or not a well-formed module.
    static ResModule* Open(const std::string& path);
    static void Release(ResModule* module);
    void AddRef();

    bool Has(ResType type, const ResKey& key) const;
    // A new bitmap the caller owns; null when absent or not a well-formed bitmap.
    platform::Bitmap* LoadBitmap(const ResKey& key) const;
    QorIcon* LoadIcon(const ResKey& key, bool cursor) const;
    // The string's bytes into buf (see CopyBig5), `copied` set to their number; false when
    // the string is absent or empty (buf then holds an empty string).
    bool LoadString(uint32_t id, char* buf, int max, int& copied) const;
    // Ids of the bitmaps found by id, in file order.
    std::vector<uint32_t> BitmapIds() const;

    const std::string& Path() const { return m_path; }

private:
    ResModule() = default;
    const ResEntry* Find(ResType type, const ResKey& key) const;

    std::string m_path;
    std::vector<uint8_t> m_bytes;
    std::vector<ResEntry> m_entries;
    int m_refs = 1;
};

}  // namespace qorres
