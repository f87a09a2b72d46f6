#include "platform/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_SYNTHESIS_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/FontLookup.h"
#include "platform/SurfaceOps.h"
#include "platform/TextBig5.h"

namespace platform {
namespace {

// FreeType is used under one lock: faces are opened, sized and rendered by whichever
// thread draws text, and glyphs are cached per font.
std::mutex g_ftLock;

FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return lib;
}

struct Glyph {
    int left = 0, top = 0, width = 0, rows = 0, advance = 0;
    std::vector<uint8_t> on;  // width * rows, 1 = text colour
};

// The face's average character width in font units, as the platform's fonts count it: the
// weighted average of the lower-case letters and the space (a metric-compatible stand-in's
// own table value averages every glyph: 1208 against Arial's 904, which drew every text a
// quarter narrower than the layouts were made for). Faces without those letters give their
// table value.
double AverageWidth(FT_Face face) {
    static const int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6,  35, 20, 56,
                                     56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
    const double upem = face->units_per_EM ? face->units_per_EM : 1000;
    double sum = 0;
    bool letters = true;
    for (int i = 0; i < 27 && letters; ++i) {
        const FT_ULong c = i < 26 ? FT_ULong('a' + i) : FT_ULong(' ');
        const FT_UInt index = FT_Get_Char_Index(face, c);
        FT_Fixed advance = 0;
        letters = index != 0 && FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) == 0 && advance > 0;
        sum += double(advance) * kWeights[i];
    }
    double avg = letters ? sum / 1000 : 0;
    if (!letters)
        if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) avg = os2->xAvgCharWidth;
    // Chinese faces count their average over full-width characters; the platform's
    // fonts give the half-width one, which the requested width means.
    if (avg > upem * 3 / 4) avg = upem / 2;
    return avg;
}

// One sized face.
struct SizedFace {
    FT_Face face = nullptr;
    int ascent = 0;
    int descent = 0;
    double ppemX = 0, ppemY = 0;

    ~SizedFace() {
        if (face) FT_Done_Face(face);
    }
    // Sized so that ascent + descent is the cell height and, when width > 0, the average
    // character width is width.
    bool Open(const FontFile& file, int width, int height, bool squarePixels) {
        if (file.path.empty() || !Library() || FT_New_Face(Library(), file.path.c_str(), file.index, &face)) {
            face = nullptr;
            return false;
        }
        const double upem = face->units_per_EM ? face->units_per_EM : 1000;
        double asc = face->ascender, desc = -face->descender;
        if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)))
            if (os2->usWinAscent + os2->usWinDescent > 0) asc = os2->usWinAscent, desc = os2->usWinDescent;
        if (asc + desc <= 0) asc = upem, desc = 0;
        const double avg = AverageWidth(face);
        // Faces with bitmap strikes are drawn at whole square sizes, where the strikes apply.
        if (FT_HAS_FIXED_SIZES(face)) squarePixels = true;
        ppemY = height * upem / (asc + desc);
        ppemX = !squarePixels && width > 0 && avg > 0 ? width * upem / avg : ppemY;
        if (squarePixels) {
            // Whole pixel sizes, so that a face's bitmap strike of that size is used.
            const FT_UInt px = FT_UInt(std::lround(ppemY));
            FT_Set_Pixel_Sizes(face, px, px);
            ppemX = ppemY = px;
        } else {
            FT_Set_Char_Size(face, FT_F26Dot6(std::lround(ppemX * 64)), FT_F26Dot6(std::lround(ppemY * 64)), 72, 72);
        }
        ascent = int(std::lround(asc * ppemY / upem));
        descent = height - ascent;
        return true;
    }
    bool Has(uint32_t cp) const { return face && FT_Get_Char_Index(face, cp) != 0; }
    bool Render(FT_UInt index, bool bold, Glyph* g) const {
        if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME)) return false;
        const FT_GlyphSlot s = face->glyph;
        if (bold) FT_GlyphSlot_Embolden(s);
        if (s->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(s, FT_RENDER_MODE_MONO)) return false;
        const FT_Bitmap& b = s->bitmap;
        g->left = s->bitmap_left;
        g->top = s->bitmap_top;
        g->width = int(b.width);
        g->rows = int(b.rows);
        g->advance = int((s->advance.x + 32) >> 6);
        g->on.assign(size_t(g->width) * size_t(g->rows), 0);
        for (int y = 0; y < g->rows; ++y) {
            const uint8_t* row = b.buffer + ptrdiff_t(y) * b.pitch;
            for (int x = 0; x < g->width; ++x) {
                bool on = b.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1
                                                             : b.pixel_mode == FT_PIXEL_MODE_GRAY && row[x] >= 128;
                g->on[size_t(y) * size_t(g->width) + size_t(x)] = on;
            }
        }
        return true;
    }
};

class FreeTypeFont : public Font {
public:
    FreeTypeFont(std::string_view faceBig5, int width, int height, bool bold)
        : m_width(width), m_height(height), m_bold(bold) {
        std::lock_guard<std::mutex> g(g_ftLock);
        FontFile file = FindFontFile(MapFaceName(faceBig5));
        if (!m_primary.Open(file, width, height, false)) m_primary.Open(FindFontFile("Liberation Sans"), width, height, false);
        m_file = file.path;
        m_metrics.height = height;
        m_metrics.ascent = m_primary.ascent;
        m_metrics.descent = m_primary.descent;
        if (m_primary.face) {
            const double upem = m_primary.face->units_per_EM ? m_primary.face->units_per_EM : 1000;
            const double avg = AverageWidth(m_primary.face);
            m_metrics.averageWidth = width > 0 ? width : int(std::lround(avg * m_primary.ppemX / upem));
            m_metrics.maxWidth = int(std::lround(m_primary.face->max_advance_width * m_primary.ppemX / upem));
        }
    }

    const FontMetrics& Metrics() const override { return m_metrics; }
    std::string FaceFile() const override { return m_file; }

    SIZE TextExtent(std::string_view big5) const override {
        std::lock_guard<std::mutex> g(g_ftLock);
        LONG cx = 0;
        for (uint32_t cp : DecodeBig5(big5)) cx += GlyphFor(cp).advance;
        return SIZE{cx, m_height};
    }

    bool DrawText(Surface& dst, int x, int y, std::string_view big5, COLORREF colour, const RECT* clip) const override {
        const int bits = dst.Format().bits;
        if (bits != 15 && bits != 16 && bits != 24 && bits != 32) return false;
        RECT c{0, 0, dst.Width(), dst.Height()};
        if (clip && !IntersectRect(*clip, c, &c)) return true;
        const uint32_t pixel = MatchColor(colour, dst.Format());
        std::lock_guard<std::mutex> g(g_ftLock);
        const int baseline = y + m_metrics.ascent;
        int pen = x;
        for (uint32_t cp : DecodeBig5(big5)) {
            const Glyph& gl = GlyphFor(cp);
            for (int r = 0; r < gl.rows; ++r) {
                const int py = baseline - gl.top + r;
                if (py < c.top || py >= c.bottom) continue;
                for (int col = 0; col < gl.width; ++col) {
                    const int px = pen + gl.left + col;
                    if (px >= c.left && px < c.right && gl.on[size_t(r) * size_t(gl.width) + size_t(col)])
                        PutPixel(dst, px, py, pixel);
                }
            }
            pen += gl.advance;
        }
        return true;
    }

private:
    // Under g_ftLock.
    const Glyph& GlyphFor(uint32_t cp) const {
        auto it = m_glyphs.find(cp);
        if (it != m_glyphs.end()) return it->second;
        Glyph g;
        if (cp != kNoGlyph && m_primary.Has(cp)) {
            m_primary.Render(FT_Get_Char_Index(m_primary.face, cp), m_bold, &g);
        } else if (cp != kNoGlyph && cp < 0x20) {
            // Control characters the face does not draw take no room.
        } else if (const SizedFace* f = cp == kNoGlyph ? nullptr : Fallback(cp)) {
            f->Render(FT_Get_Char_Index(f->face, cp), m_bold, &g);
        } else if (m_primary.face) {
            m_primary.Render(0, m_bold, &g);  // the face's default glyph
        }
        return m_glyphs.emplace(cp, std::move(g)).first->second;
    }

    const SizedFace* Fallback(uint32_t cp) const {
        const auto& files = ChineseFallbackFiles();
        if (m_fallbacks.empty()) m_fallbacks.resize(files.size());
        for (size_t i = 0; i < files.size(); ++i) {
            if (!m_fallbacks[i]) {
                m_fallbacks[i] = std::make_unique<SizedFace>();
                m_fallbacks[i]->Open(files[i], m_width, m_height, true);
            }
            if (m_fallbacks[i]->Has(cp)) return m_fallbacks[i].get();
        }
        return nullptr;
    }

    int m_width, m_height;
    bool m_bold;
    SizedFace m_primary;
    std::string m_file;
    FontMetrics m_metrics;
    mutable std::vector<std::unique_ptr<SizedFace>> m_fallbacks;
    mutable std::unordered_map<uint32_t, Glyph> m_glyphs;
};

}  // namespace

std::shared_ptr<const Font> Font::Get(std::string_view faceBig5, int width, int height, int weight) {
    // Weights from 600 up are drawn emboldened; the lighter ones regular.
    const bool bold = weight >= 600;
    if (height <= 0) height = 16;
    if (width < 0) width = 0;
    using Key = std::tuple<std::string, int, int, bool>;
    static std::mutex cacheLock;
    static std::map<Key, std::shared_ptr<const Font>> cache;
    std::lock_guard<std::mutex> g(cacheLock);
    Key key{std::string(faceBig5), width, height, bold};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto font = std::make_shared<FreeTypeFont>(faceBig5, width, height, bold);
    cache.emplace(key, font);
    return font;
}

}  // namespace platform
