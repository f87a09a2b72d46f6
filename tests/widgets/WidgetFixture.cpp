#include "WidgetFixture.h"

namespace fixture {

std::vector<archive::Entry> Entries(int width, int height) {
    // Button frames 10 x 8: frame f filled with a colour of its own, a key hole at (2..3, 2..3).
    const uint32_t frameColour[3] = {0x800000, 0x008000, 0x000080};
    auto button = Picture(30, 8, [&](int x, int y) {
        int fx = x % 10;
        if (fx >= 2 && fx < 4 && y >= 2 && y < 4) return kGreen;
        return frameColour[x / 10];
    });
    // Check box: checked look (left) white with a key corner, unchecked (right) grey.
    auto check = Picture(16, 8, [](int x, int y) {
        if (x < 8) return (x == 0 && y == 0) ? kGreen : 0xFFFFFFu;
        return 0x808080u;
    });
    // Tile face 4 x 40: column colours, so shifts are visible.
    auto tile = Picture(4, 40, [](int x, int) { return uint32_t(0x200000 * (x + 1)) | 0x0000F0u; });
    auto background = Picture(64, 48, [](int x, int y) { return uint32_t((x * 4) << 16 | (y * 5) << 8 | 0x40); });
    // 15 frames of 4 x 4, frame f coloured (f * 16) in blue, in rows of 5.
    auto sprite = Picture(20, 12, [](int x, int y) { return uint32_t(((y / 4) * 5 + x / 4) * 16 + 8); });
    auto picture = Picture(12, 10, [](int x, int y) { return (x + y) % 5 == 0 ? kGreen : 0xC0C000u; });
    auto black = Picture(width, height, [](int, int) { return 0u; });
    return {{"black.bmp", Bmp(black)}, {"button.bmp", Bmp(button)}, {"check.bmp", Bmp(check)},   {"tile.bmp", Bmp(tile)},
            {"back.bmp", Bmp(background)}, {"sprite.bmp", Bmp(sprite)}, {"picture.bmp", Bmp(picture)}};
}

Screen::Screen(int depth, int width, int height) : headless(testsupport::StartingAt(10000, depth)) {
    testsupport::WriteFile("widgets.wad", archive::Directory(Entries(width, height)));
    display.Open("test", width, height);
    screen = std::make_unique<GLScreen>(nullptr, display, &sink, width, height, FALSE, TRUE);
    archive = std::make_unique<GLResource>("widgets.wad");
    // Every frame starts from black.
    screen->SetBackground(archive.get(), "black.bmp");
}

Screen::~Screen() {
    archive.reset();
    screen.reset();
}

platform::Bitmap Screen::Frame() const { return platform::SurfaceToBitmap(display.Frame()); }

}  // namespace fixture
