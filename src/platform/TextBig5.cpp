/*
 * Walks Big5 bytes from left to right, passing ASCII through and converting each two-byte code on
 * its own by way of UTF-8, so an undefined code costs one kNoGlyph and does not shift the
 * characters after it.
 */
#include "platform/TextBig5.h"

#include <string>

#include "platform/Codepage.h"

namespace platform {
namespace {

// The one code point of a UTF-8 text, or kNoGlyph when it holds anything else.
uint32_t SingleCodePoint(const std::string& u) {
    const auto* s = reinterpret_cast<const unsigned char*>(u.data());
    uint32_t cp;
    size_t n;
    if (u.empty()) return kNoGlyph;
    // The lead byte gives the top bits and the length: E4 B8 AD starts with cp = 4, n = 3, then
    // becomes 0x138 and 0x4E2D.
    if (s[0] < 0x80) cp = s[0], n = 1;
    else if ((s[0] & 0xE0) == 0xC0) cp = s[0] & 0x1F, n = 2;
    else if ((s[0] & 0xF0) == 0xE0) cp = s[0] & 0x0F, n = 3;
    else if ((s[0] & 0xF8) == 0xF0) cp = s[0] & 0x07, n = 4;
    else return kNoGlyph;
    if (u.size() != n) return kNoGlyph;
    for (size_t i = 1; i < n; ++i) {
        if ((s[i] & 0xC0) != 0x80) return kNoGlyph;
        cp = cp << 6 | (s[i] & 0x3F);
    }
    // U+FFFD, the Unicode replacement character, also becomes kNoGlyph.
    return cp == 0xFFFD ? kNoGlyph : cp;
}

}  // namespace

std::vector<uint32_t> DecodeBig5(std::string_view big5) {
    std::vector<uint32_t> out;
    out.reserve(big5.size());
    for (size_t i = 0; i < big5.size();) {
        const auto b = static_cast<unsigned char>(big5[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        if (i + 1 >= big5.size()) break;  // a lone lead byte draws nothing
        out.push_back(SingleCodePoint(Cp950ToUtf8(big5.substr(i, 2))));
        i += 2;
    }
    return out;
}

}  // namespace platform
