/*
 * Gives the tests one way to reach the game's data: an archive is opened on first use and kept in
 * a static table, and the text and picture helpers all go through it. Text flows from entry to
 * string to tokens to numbers, pictures from entry or file to a decoded bitmap. Failures come back
 * as empty values, so a test has to check for emptiness before it relies on a result. EntryNames
 * goes round the archive class and reads the directory table from the raw file.
 */
#include "ResourceSet.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace reskit_test {

std::string GameDir() { return KOVA_GAME_DIR; }
std::string HallDir() { return KOVA_HALL_DIR; }

const char* ArchiveFile(Archive a) {
    static const char* const files[] = {"kova0001.wad", "kova0002.wad", "guild.wad", "emotion.wad"};
    // The enum value is the index, so this list has to keep the order of Archive.
    return files[a];
}

cdx::CDXResource& Open(Archive a) {
    static std::unique_ptr<cdx::CDXResource> archives[4];
    if (!archives[a]) {
        archives[a] = std::make_unique<cdx::CDXResource>();
        archives[a]->Open((GameDir() + "/resource/" + ArchiveFile(a)).c_str());
    }
    return *archives[a];
}

bool HasEntry(Archive a, const std::string& name) { return Open(a).OpenText(name.c_str()) != nullptr; }

std::string Text(Archive a, const std::string& name) {
    const char* t = Open(a).OpenText(name.c_str());
    return t ? std::string(t) : std::string();
}

std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

std::vector<std::string> Tokens(Archive a, const std::string& name) { return Tokens(Text(a, name)); }

platform::Bitmap Picture(Archive a, const std::string& name) {
    platform::Bitmap bmp;
    size_t size = 0;
    const uint8_t* dib = Open(a).OpenDIB(name.c_str(), &size);
    if (!dib || platform::DecodePackedDib(dib, size, &bmp) != platform::BitmapError::None) return {};
    return bmp;
}

platform::Bitmap PictureFile(const std::string& path) {
    platform::Bitmap bmp;
    if (platform::LoadImageFile(path, &bmp) != platform::BitmapError::None) return {};
    return bmp;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads four bytes, lowest first: 0C 00 00 00 gives 12. The caller makes sure that at + 3 lies
// inside the string.
static uint32_t U32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(b[at + size_t(i)]);
    return v;
}

std::vector<std::string> EntryNames(const std::string& path) {
    const std::string b = ReadFile(path);
    std::vector<std::string> out;
    if (b.size() < 12 || U32(b, 0) != cdx::CDXResource::kMagic || U32(b, 4) != 3) return out;
    const uint32_t count = U32(b, 8);
    // Records of 276 bytes follow a 12-byte header, so two need 564 bytes; a table cut short ends
    // the list at its last whole record.
    for (uint32_t i = 0; i < count && 12 + (i + 1) * 276 <= b.size(); ++i)
        out.push_back(std::string(b.c_str() + 12 + i * 276 + 4));
    return out;
}

int ToInt(const std::string& token, bool* ok) {
    char* end = nullptr;
    long v = std::strtol(token.c_str(), &end, 10);
    // The whole token has to be a number: "12x" returns 12 but sets ok to false, and so does an
    // empty token.
    if (ok) *ok = !token.empty() && end && *end == '\0';
    return int(v);
}

bool NoKeyInside(const platform::Bitmap& bmp, int x, int y, int w, int h) {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > bmp.width || y + h > bmp.height) return false;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (bmp.At(i, j) == kKey) return false;
    return true;
}

}  // namespace reskit_test
