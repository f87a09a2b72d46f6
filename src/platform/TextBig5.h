// Big5 (code page 950) text split into characters for drawing.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// One drawn character: a Unicode code point, or kNoGlyph for a double-byte code that code
// page 950 does not define (drawn as the default glyph).
constexpr uint32_t kNoGlyph = 0xFFFFFFFFu;

// A byte of 0x80 or more begins a two-byte character whatever its trail byte; a lead byte
// with no trail byte left ends the text and yields nothing. Never reads past the view.
std::vector<uint32_t> DecodeBig5(std::string_view big5);

}  // namespace platform
