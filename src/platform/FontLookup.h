// Font files by family name through fontconfig, and the face map for the system's names.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct FontFile {
    std::string path;
    int index = 0;  // face within a collection
    std::string family;
};

// The best file fontconfig offers for the family (it always offers one).
FontFile FindFontFile(const std::string& familyUtf8);
// Only a file whose family really is the one asked for; empty path otherwise.
FontFile FindExactFontFile(const std::string& familyUtf8);
// The Traditional Chinese faces tried per glyph, best first, as far as installed.
const std::vector<FontFile>& ChineseFallbackFiles();

}  // namespace platform
