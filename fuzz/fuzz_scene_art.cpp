// The scene's art texts: the first byte picks the reader, the rest is the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "scene/MenuLayout.h"
#include "scene/PosTable.h"
#include "scene/SpriteScript.h"
#include "scene/TileArtText.h"

// Feeds one input to one art-text reader, then reads back part of the parsed result, so a
// sanitizer build can catch a bad access in either step. The first byte modulo 8 selects the
// reader: 13 gives 5, the sprite script.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The copy adds the terminating NUL that the raw input lacks; a one-byte input gives an empty
    // text.
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    size_t total = 0;
    switch (data[0] % 8) {
    case 0: {
        t_HePaiPos table;
        table.Load(text.c_str(), &error);
        // Load's result is not tested, so the records are walked even after a refused text.
        for (const t_PosRecord& r : table.m_Records) total += size_t(r.FaceRect().right - r.FaceRect().left);
        break;
    }
    case 1: {
        t_StripArt art;
        if (ParseStripArt(text.c_str(), "tbd_%03d.bmp", 34, art, &error)) total += art.places.size();
        break;
    }
    case 2: {
        t_StripArt art;
        if (ParseStripArt(text.c_str(), "mddf_%2d.bmp", 4, art, &error)) total += art.places.size();
        break;
    }
    case 3: {
        t_FaceArt art;
        if (ParseFaceArt(text.c_str(), "tpi_%03d.bmp", art, &error)) total += art.faces.size();
        break;
    }
    case 4: {
        t_SeatWindArt art;
        // Index 7 is read without a size check, so a successful parse must leave at least eight
        // records.
        if (ParseSeatWindArt(text.c_str(), art, &error)) total += art.records[7].entry.size();
        break;
    }
    case 5: {
        t_SpriteScript s;
        if (ParseSpriteScript(text.c_str(), 16, 18, s, &error)) total += s.points.size();
        break;
    }
    case 6: {
        t_MenuLayout m;
        if (ParseActionMenuLayout(text.c_str(), m, &error)) total += m.records.size();
        break;
    }
    default: {
        t_MenuLayout m;
        if (ParseTileMenuLayout(text.c_str(), m, &error)) total += size_t(m.extra[8] & 1);
        break;
    }
    }
    // Using both sums in the result keeps the reads above from being optimised away.
    return total + error.size() == SIZE_MAX ? 1 : 0;
}
