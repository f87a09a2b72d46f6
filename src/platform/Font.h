// Fonts by the face names the system gives (Big5 bytes: "Arial", "Courier New", the Kai
// and Ming faces), found through fontconfig and drawn by FreeType without anti-aliasing,
// with a Traditional Chinese font standing in per glyph where the face has none.
// Metrics follow the platform's font calls: the requested height is the cell height
// (ascent + descent), the requested width the average character width (0 = the face's own).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Surface.h"
#include "platform/win_types.h"

namespace platform {

struct FontMetrics {
    int height = 0;        // cell height = ascent + descent
    int ascent = 0;
    int descent = 0;
    int averageWidth = 0;
    int maxWidth = 0;
};

class Font {
public:
    // Never null: a face that cannot be found falls back to the default sans face. Fonts
    // are shared and cached by (face, width, height, weight); calls are thread-safe.
    static std::shared_ptr<const Font> Get(std::string_view faceBig5, int width, int height,
                                           int weight = 400);

    virtual ~Font() = default;
    virtual const FontMetrics& Metrics() const = 0;
    // The file the face came from (for tests and diagnostics).
    virtual std::string FaceFile() const = 0;

    // Extent of one line of Big5 text: cx = sum of advances, cy = cell height.
    virtual SIZE TextExtent(std::string_view big5) const = 0;

    // Draws one line of Big5 text with its cell's top left at (x, y), colour a COLORREF,
    // background untouched. Line feeds are not interpreted. A lone lead byte at the end
    // draws nothing; a code with no glyph in any font draws the face's default glyph.
    // clip null = the whole surface. Returns false when the surface's depth is not one of
    // 15, 16, 24, 32.
    virtual bool DrawText(Surface& dst, int x, int y, std::string_view big5, COLORREF colour,
                          const RECT* clip = nullptr) const = 0;
};

// The face map: a face name of the system mapped to the family fontconfig knows, or the
// name itself when the map has none (Big5 in, UTF-8 out).
std::string MapFaceName(std::string_view faceBig5);

}  // namespace platform
