/*
 * Builds a complete bitmap file in memory from a surface and writes it to the picture folder.
 * SaveScreenshotFile lists the folder, NextScreenshotNumber picks the first number to try, and
 * EncodeScreenshot supplies the bytes. No counter is kept between calls: the names in the folder
 * are the only record of the numbers used.
 */
#include "frame/Screenshot.h"

#include <cctype>
#include <cstdio>

#include "platform/Bitmap.h"
#include "platform/FileSystem.h"
#include "platform/Surface.h"

namespace {

const char kFolder[] = "..\\Picture";

// "KOVA<digits>.bmp" in any letter case; -1 for other names.
long long NumberOfName(const std::string& name) {
    // Nine characters are the shortest valid name, such as KOVA7.bmp: four letters, one digit and
    // the four of the ending. The compare calls below rely on that length.
    if (name.size() < 9) return -1;
    auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    std::string low;
    for (char c : name) low += lower(c);
    if (low.compare(0, 4, "kova") != 0 || low.compare(low.size() - 4, 4, ".bmp") != 0) return -1;
    long long n = 0;
    for (size_t i = 4; i + 4 < low.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(low[i]))) return -1;
        n = n * 10 + (low[i] - '0');
        // Checked after each digit, so a long run of digits cannot overflow n, and the highest
        // number plus one still fits an int.
        if (n > 99999999) return -1;
    }
    return n;
}

// Bitmap fields are little-endian: 0x1234 is stored as 34 12. Writing byte by byte keeps this
// independent of the machine's own order.
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v), b[at + 1] = uint8_t(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

}  // namespace

int NextScreenshotNumber(const std::vector<std::string>& names) {
    long long highest = -1;
    for (const std::string& name : names) {
        long long n = NumberOfName(name);
        if (n > highest) highest = n;
    }
    if (names.empty()) return 0;
    // Gaps are not filled: with numbers 0 and 7 taken the next is 8.
    return highest < 0 ? 1 : int(highest + 1);
}

// Takes the first class that is large enough: 5 becomes 8, 15 becomes 16, and anything above 24
// becomes 32.
int BitmapDepthClass(int bits) {
    if (bits <= 1) return 1;
    for (int d : {4, 8, 16, 24})
        if (bits <= d) return d;
    return 32;
}

std::vector<uint8_t> EncodeScreenshot(const platform::Surface& back) {
    // A 15-bit display's bitmap counts 16 bits per pixel, as the system reports it.
    const int bitCount = back.Format().bits == 15 ? 16 : back.Format().bits;
    const int depth = BitmapDepthClass(bitCount);
    // At 8 bits this gives 256 table entries; at 24 and 32 bits there is no table.
    const uint32_t colours = depth < 24 ? (1u << depth) : 0;
    // Rows are padded to a multiple of 4 bytes. A width of 5 at 24 bits needs 120 bits; 151 / 32
    // gives 4 units, so 16 bytes instead of 15.
    const uint32_t stride = (uint32_t(back.Width()) * uint32_t(depth) + 31) / 32 * 4;
    const uint32_t image = stride * uint32_t(back.Height());
    // The pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per
    // colour: 54 at 24 bits, 1078 at 8 bits.
    const uint32_t offset = 14 + 40 + 4 * colours;
    // The zero fill also supplies the fields not written below, among them the compression field,
    // where 0 means uncompressed.
    std::vector<uint8_t> file(offset, 0);
    file[0] = 'B', file[1] = 'M';
    Put32(file, 2, offset + image);
    Put32(file, 10, offset);
    Put32(file, 14, 40);
    Put32(file, 18, uint32_t(back.Width()));
    Put32(file, 22, uint32_t(back.Height()));
    Put16(file, 26, 1);
    Put16(file, 28, uint32_t(bitCount));
    Put32(file, 34, image);
    Put32(file, 46, colours);
    std::vector<uint8_t> rows = platform::SurfaceDibBits(back, depth);
    // Keeps the pixel data at exactly the size the headers announce, cutting or zero-filling if
    // the rows differ.
    rows.resize(image, 0);
    file.insert(file.end(), rows.begin(), rows.end());
    return file;
}

std::string SaveScreenshotFile(const platform::Surface& back) {
    if (back.Empty()) return {};
    if (!platform::IsDirectory(kFolder) && !platform::CreateDirectory(kFolder)) return {};
    std::vector<std::string> names;
    for (const auto& e : platform::ListDirectory(kFolder, "KOVA*.bmp")) names.push_back(e.name);
    const std::vector<uint8_t> bytes = EncodeScreenshot(back);
    // A name taken meanwhile (or in another letter case) is skipped, never replaced.
    for (int n = NextScreenshotNumber(names), tries = 0; tries < 100; ++n, ++tries) {
        char path[64];
        std::snprintf(path, sizeof path, "%s\\KOVA%04d.bmp", kFolder, n);
        if (platform::FileExists(path)) continue;
        // The x mode creates the file only if it does not exist, which covers a name taken after
        // the test above. A failed open moves on to the next number, up to 100 tries.
        std::FILE* f = platform::OpenFile(path, "wbx");
        if (!f) continue;
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // The close comes first in the expression, so it also happens after a failed write; its
        // own failure counts because buffered bytes may be written only then.
        ok = std::fclose(f) == 0 && ok;
        if (ok) return path;
        platform::DeleteFile(path);  // a full disk leaves no half picture behind
        return {};
    }
    return {};
}
