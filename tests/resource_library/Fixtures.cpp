/*
 * Writes BMP and icon files byte by byte in memory and lets ModuleSpec gather them with manifest
 * lines until Build stores them on disk and runs the module tool as a child process. TagBmp hides
 * a module number and an id in the first pixel and TagOf reads them back, so a test can tell from
 * a picture which module file and entry delivered it. The tag reaches the pixel callback through
 * the shared variable g_tag, so it has to be set before MakeBmp runs and two threads must not make
 * tagged bitmaps at once.
 */
#include "Fixtures.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace qorres_test {
namespace {

// Low byte first whatever the host's byte order, as BMP and icon files need it.
void Put16(Bytes& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

void PackRow(Bytes& row, int bitCount, int width, int y, uint32_t (*pixel)(int, int)) {
    if (bitCount <= 8) {
        int perByte = 8 / bitCount;
        for (int x = 0; x < width; x += perByte) {
            uint8_t byte = 0;
            // The leftmost pixel takes the highest bits. At 4 bits k = 0 shifts by 4 and k = 1 by
            // 0; at 1 bit the pixels 1, 0, 1 give 0xA0. The second condition leaves the spare bits
            // of a last, partly filled byte at zero.
            for (int k = 0; k < perByte && x + k < width; ++k)
                byte |= uint8_t((pixel(x + k, y) & ((1u << bitCount) - 1)) << (8 - bitCount * (k + 1)));
            row.push_back(byte);
        }
        return;
    }
    for (int x = 0; x < width; ++x) {
        uint32_t c = pixel(x, y);
        uint8_t r = uint8_t(c >> 16), g = uint8_t(c >> 8), b = uint8_t(c);
        // Five bits per channel with red on top: 0xFF8000 becomes 31 << 10 | 16 << 5 | 0 = 0x7E00.
        if (bitCount == 16) Put16(row, uint16_t(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)));
        else if (bitCount == 24) row.insert(row.end(), {b, g, r});
        else row.insert(row.end(), {b, g, r, 0});
    }
}

// MakeBmp takes a plain function pointer, which cannot capture, so the tag travels through this
// variable.
uint32_t g_tag = 0;
uint32_t TagPixel(int x, int) { return x == 0 ? g_tag : 0x00FF00; }

}  // namespace

Bytes MakeBmp(int bitCount, int width, int height, bool topDown, uint32_t (*pixel)(int, int)) {
    // BMP rows are padded to a multiple of 4 bytes: a 24-bit row of 2 pixels has 6 bytes and a
    // stride of 8, which makes a TagBmp 14 + 40 + 8 = 62 bytes long.
    const int stride = ((width * bitCount + 31) / 32) * 4;
    const int paletteSize = bitCount <= 8 ? (1 << bitCount) * 4 : 0;
    const uint32_t offset = 14 + 40 + uint32_t(paletteSize);
    Bytes b{'B', 'M'};
    Put32(b, offset + uint32_t(stride * height));
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, uint32_t(width));
    // A negative height marks rows stored from the top down.
    Put32(b, uint32_t(topDown ? -height : height));
    Put16(b, 1);
    Put16(b, uint16_t(bitCount));
    Put32(b, 0);
    Put32(b, uint32_t(stride * height));
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    for (int i = 0; i < paletteSize / 4; ++i) {
        // The value wraps at 256, so index 16 is black again and just the indexes 0 to 15 have
        // distinct greys.
        uint8_t grey = uint8_t(i * 16);
        b.insert(b.end(), {grey, grey, grey, 0});
    }
    for (int r = 0; r < height; ++r) {
        // In a bottom-up file the first stored row is the lowest one, y = height - 1.
        int y = topDown ? r : height - 1 - r;
        Bytes row;
        PackRow(row, bitCount, width, y, pixel);
        row.resize(size_t(stride), 0);
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

Bytes TagBmp(int module, int id) {
    // Module 3 with id 1000 gives 0x0303E8. The id must fit 16 bits, or it would spill into the
    // module's byte.
    g_tag = (uint32_t(module) << 16) | uint32_t(id);
    return MakeBmp(24, 2, 1, false, TagPixel);
}

std::pair<int, int> TagOf(const platform::Bitmap* bmp) {
    if (!bmp || bmp->Empty()) return {-1, -1};
    uint32_t px = bmp->At(0, 0);
    return {int(px >> 16 & 0xFF), int(px & 0xFFFF)};
}

std::pair<int, int> TagOf(const QorBitmap* bmp) {
    if (!bmp) return {-1, -1};
    const unsigned char* p = bmp->bits;
    // The struct keeps blue, green, red in this order, so module 3 with id 1000 is read from E8 03
    // 03.
    return {p[2], (p[1] << 8) | p[0]};
}

Bytes MakeIconFile(bool cursor, int width, int height, int hotX, int hotY) {
    // Room for a 40-byte header, 32-bit pixels and a 1-bit mask with rows padded to 4 bytes: 40 +
    // 1024 + 64 = 1128 for 16x16. The filler is no real image header, so this suits code that
    // checks the directory and not the pixels.
    Bytes image(40 + size_t(width) * height * 4 + size_t(height) * (((width + 31) / 32) * 4), 0x11);
    Bytes b;
    Put16(b, 0);
    Put16(b, cursor ? 2 : 1);
    Put16(b, 1);
    b.push_back(uint8_t(width));
    b.push_back(uint8_t(height));
    b.push_back(0);
    b.push_back(0);
    // These two fields hold the hot spot in a cursor, but the planes and bits per pixel in an
    // icon.
    Put16(b, uint16_t(cursor ? hotX : 1));
    Put16(b, uint16_t(cursor ? hotY : 32));
    Put32(b, uint32_t(image.size()));
    Put32(b, 22);
    b.insert(b.end(), image.begin(), image.end());
    return b;
}

int RunModTool(const std::vector<std::string>& args) {
    std::vector<std::string> all{QORRES_MODTOOL};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of all, so all must be complete before this loop; a later
    // insertion could move them.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    // A tool ended by a signal gives -1, like one that could not be started, so a crash cannot
    // pass for an ordinary failure status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ModuleSpec& ModuleSpec::Bitmap(int id) {
    // The module number in the name keeps assets apart when several modules are built in one
    // folder.
    std::string file = "m" + std::to_string(m_module) + "_" + std::to_string(id) + ".bmp";
    m_assets.push_back({file, TagBmp(m_module, id)});
    m_manifest += "bitmap " + std::to_string(id) + " " + file + "\n";
    return *this;
}

ModuleSpec& ModuleSpec::NamedBitmap(const std::string& name, int tagId) {
    std::string file = "m" + std::to_string(m_module) + "_" + name + ".bmp";
    m_assets.push_back({file, TagBmp(m_module, tagId)});
    m_manifest += "bitmap " + name + " " + file + "\n";
    return *this;
}

ModuleSpec& ModuleSpec::String(int id, const std::string& text) {
    m_manifest += "string " + std::to_string(id) + " " + text + "\n";
    return *this;
}

ModuleSpec& ModuleSpec::Icon(const std::string& name, bool cursor, int width, int height) {
    std::string file = "m" + std::to_string(m_module) + "_" + name + (cursor ? ".cur" : ".ico");
    m_assets.push_back({file, MakeIconFile(cursor, width, height, 3, 4)});
    m_manifest += std::string(cursor ? "cursor " : "icon ") + name + " " + file + "\n";
    return *this;
}

bool ModuleSpec::Build(const std::string& dir, const std::string& fileName) const {
    std::filesystem::create_directories(dir + "/assets");
    for (const Asset& a : m_assets) WriteFile(dir + "/assets/" + a.name, a.bytes);
    // The manifest lies beside the assets, so its lines can name them without a folder.
    std::string manifest = dir + "/assets/" + fileName + ".txt";
    WriteFile(manifest, m_manifest);
    return RunModTool({manifest, dir + "/" + fileName}) == 0;
}

}  // namespace qorres_test
