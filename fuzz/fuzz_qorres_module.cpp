// The resource module file: its index, then every entry as the library would hand it out.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"
#include "resource_library/IconFile.h"
#include "resource_library/ResModuleFormat.h"
#include "resource_library/ResNames.h"

// Parses the index, then decodes each entry in place by its type; a refused index ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<qorres::ResEntry> entries;
    if (!qorres::ParseModuleIndex(data, size, entries)) return 0;
    for (const qorres::ResEntry& e : entries) {
        // The sum is made in 64 bits: offset 0xFFFFFFFF with length 2 gives 0x100000001 and traps,
        // where 32 bits would wrap to 1.
        if (uint64_t(e.offset) + e.length > size) __builtin_trap();
        const uint8_t* p = data + e.offset;
        switch (e.type) {
        case qorres::ResType::Bitmap: {
            platform::Bitmap bmp;
            platform::DecodeBmpFile(p, e.length, &bmp);
            break;
        }
        case qorres::ResType::Icon:
        case qorres::ResType::Cursor:
            QorIconFree(qorres::DecodeIconFile(p, e.length, e.type == qorres::ResType::Cursor));
            break;
        case qorres::ResType::String: {
            // Small on purpose, so that longer strings are cut; at most 16 bytes may be reported,
            // which leaves room for the ending NUL.
            char buf[17];
            if (qorres::CopyBig5(reinterpret_cast<const char*>(p), e.length, buf, sizeof buf) >= int(sizeof buf))
                __builtin_trap();
            break;
        }
        }
    }
    return 0;
}
