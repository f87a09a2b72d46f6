/*
 * Folds and compares ASCII letters without using the locale, and measures or copies C strings
 * within a byte limit.
 */
#include "resource_library/ResNames.h"

#include <cstring>

namespace qorres {
namespace {

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool IsBig5Lead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

}  // namespace

std::string UpperAscii(std::string s) {
    for (char& c : s) c = UpperChar(c);
    return s;
}

bool EqualNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (UpperChar(*a) != UpperChar(*b)) return false;
    // Equal only when both strings ended together: "ab" against "abc" compares NUL with 'c'.
    return *a == *b;
}

int BoundedLength(const char* s, size_t limit) {
    if (!s) return -1;
    size_t n = strnlen(s, limit);
    return n < limit ? int(n) : -1;
}

int CopyBig5(const char* text, size_t length, char* buf, int max) {
    if (!buf || max <= 0) return 0;
    const size_t room = size_t(max) - 1;
    size_t n = 0;
    while (n < length && text[n] != '\0') {
        // A lead byte with nothing after it counts as one byte. With max 4, two double-byte
        // characters give 2 bytes, since 2 + 2 exceeds the room of 3.
        size_t step = IsBig5Lead(static_cast<unsigned char>(text[n])) && n + 1 < length && text[n + 1] ? 2 : 1;
        if (n + step > room) break;
        n += step;
    }
    std::memcpy(buf, text, n);
    buf[n] = '\0';
    return int(n);
}

}  // namespace qorres
