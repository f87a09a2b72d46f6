/*
 * Checks the header and directory of an icon or cursor file, chooses one image and copies the
 * whole file behind a QorIcon header. Header and bytes share one malloc block, so a single free()
 * releases both.
 */
#include "resource_library/IconFile.h"

#include <cstdlib>
#include <cstring>

#include "resource_library/ByteReader.h"

namespace qorres {

QorIcon* DecodeIconFile(const uint8_t* data, size_t size, bool cursor) {
    if (!data || size < 6 || ReadU16(data) != 0 || ReadU16(data + 2) != (cursor ? 2 : 1)) return nullptr;
    const int count = ReadU16(data + 4);
    if (count == 0 || !InBounds(6, uint64_t(count) * 16, size)) return nullptr;
    int chosen = -1;
    for (int i = 0; i < count; ++i) {
        const uint8_t* e = data + 6 + 16 * i;
        // One entry that is empty or reaches past the file rejects the whole file, even if another
        // image would do.
        if (!InBounds(ReadU32(e + 12), ReadU32(e + 8), size) || ReadU32(e + 8) == 0) return nullptr;
        // The size bytes cannot hold 256, so the format writes it as 0.
        int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
        // The first entry is kept until a 32x32 one replaces it; with several of those the last
        // wins.
        if (chosen < 0 || (w == 32 && h == 32)) chosen = i;
    }
    const uint8_t* e = data + 6 + 16 * chosen;
    // Rounds the header up to a multiple of 16, so 28 bytes become 32 and 32 stay 32.
    const size_t header = (sizeof(QorIcon) + 15) & ~size_t(15);
    auto* icon = static_cast<QorIcon*>(std::malloc(header + size));
    if (!icon) return nullptr;
    icon->isCursor = cursor ? 1 : 0;
    icon->width = e[0] ? e[0] : 256;
    icon->height = e[1] ? e[1] : 256;
    icon->hotX = cursor ? ReadU16(e + 4) : icon->width / 2;
    icon->hotY = cursor ? ReadU16(e + 6) : icon->height / 2;
    icon->size = unsigned(size);
    icon->data = reinterpret_cast<unsigned char*>(icon) + header;
    std::memcpy(icon->data, data, size);
    return icon;
}

}  // namespace qorres
