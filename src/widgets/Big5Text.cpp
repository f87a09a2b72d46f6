/*
 * Finds character boundaries by walking forward from a known start, because a second byte can look
 * like a lead byte when read alone.
 */
#include "widgets/Big5Text.h"

namespace big5 {

size_t CharLength(const char* text, size_t i, size_t length) {
    if (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < length) return 2;
    return 1;
}

size_t RowEnd(const char* text, size_t start, size_t length, size_t maxBytes) {
    size_t limit = start + maxBytes < length ? start + maxBytes : length;
    size_t i = start;
    while (i < limit) {
        size_t n = CharLength(text, i, length);
        if (i + n > limit) break;  // the lead byte would be left behind: it starts the next row
        i += n;
    }
    // If not even one character fits, the row takes the bytes it may, splitting the character, so
    // that a caller's loop still advances.
    return i > start ? i : limit;
}

size_t LastCharStart(const char* text, size_t length) {
    size_t i = 0, last = 0;
    while (i < length) {
        last = i;
        i += CharLength(text, i, length);
    }
    return last;
}

}  // namespace big5
