// Big5 (code page 950) character boundaries: scanning from the start of a string, a byte of
// 0x80 or more begins a two-byte character whose second byte may have any value.
#pragma once

#include <cstddef>

namespace big5 {

inline bool IsLeadByte(unsigned char c) { return c >= 0x80; }

// Length of the character that starts at text[i] (1 or 2; 1 for a lead byte at the end).
size_t CharLength(const char* text, size_t i, size_t length);

// Where a row of at most maxBytes that starts at `start` must end so that it does not split a
// double-byte character. The row never ends before start + 1.
size_t RowEnd(const char* text, size_t start, size_t length, size_t maxBytes);

// Offset of the last character of text[0, length); 0 for an empty text.
size_t LastCharStart(const char* text, size_t length);

}  // namespace big5
