// Small text helpers shared by the module code: ASCII case folding and bounded copies.
#pragma once

#include <cstddef>
#include <string>

namespace qorres {

std::string UpperAscii(std::string s);
bool EqualNoCase(const char* a, const char* b);
// Length of s when it is below `limit` bytes (so it fits a char[limit] with its NUL), else -1.
int BoundedLength(const char* s, size_t limit);
// Copies up to max - 1 bytes of text into buf without splitting a Big5 double-byte
// character, always writing the NUL; returns the bytes copied (0 when max <= 0).
int CopyBig5(const char* text, size_t length, char* buf, int max);

}  // namespace qorres
