// Big5 text both ways through the code page, and split into drawn characters: UTF-8 out is
// always well formed, a converted text converts back to itself, and the characters account
// for every byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Codepage.h"
#include "platform/TextBig5.h"

namespace {

bool WellFormedUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string utf8 = Cp950ToUtf8(text);
    if (!WellFormedUtf8(utf8)) std::abort();
    std::string big5 = Utf8ToCp950(utf8);
    if (Utf8ToCp950(Cp950ToUtf8(big5)) != big5) std::abort();
    // The input read as UTF-8 the other way: each character becomes one or two bytes, a bad
    // byte one '?'.
    if (Utf8ToCp950(text).size() > size) std::abort();

    size_t ascii = 0, pairs = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] < 0x80) ++ascii;
        else if (i + 1 < size) ++pairs, ++i;
    }
    std::vector<uint32_t> chars = DecodeBig5(text);
    if (chars.size() != ascii + pairs) std::abort();
    for (uint32_t c : chars)
        if (c != kNoGlyph && c > 0x10FFFF) std::abort();
    return 0;
}
