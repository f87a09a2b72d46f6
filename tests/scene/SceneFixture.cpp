#include "SceneFixture.h"

#include "cdx/CDXSurface.h"
#include "widgets/GLImage.h"

namespace scenefix {

namespace {

template <class F>
platform::Bitmap Picture(int w, int h, F f) {
    platform::Bitmap b;
    b.width = w;
    b.height = h;
    b.bitCount = 24;
    b.pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.pixels[size_t(y) * size_t(w) + size_t(x)] = f(x, y);
    return b;
}

}  // namespace

platform::Bitmap Face() {
    return Picture(8, 10, [](int x, int y) { return x < 4 && y < 5 ? kFaceA : kFaceB; });
}

uint32_t StripBand(int b) { return 0x101010u * uint32_t(b + 1); }

platform::Bitmap Strip() {
    return Picture(12, 40, [](int, int y) { return StripBand(y / 10); });
}

std::string Bmp(const platform::Bitmap& b) {
    std::vector<uint8_t> bytes = platform::EncodeBmp24(b);
    return std::string(bytes.begin(), bytes.end());
}

Screen::Screen(std::vector<archive::Entry> extra, int depth, int width, int height)
    : headless(testsupport::StartingAt(10000, depth)) {
    std::vector<archive::Entry> entries = {
        {"tpi_001.bmp", Bmp(Face())},
        {"tpi_065.bmp", Bmp(Face())},
        {"strip.bmp", Bmp(Strip())},
        {"blank.bmp", Bmp(Picture(12, 10, [](int, int) { return kBlank; }))},
        {"black.bmp", Bmp(Picture(width, height, [](int, int) { return 0u; }))},
    };
    entries.insert(entries.end(), extra.begin(), extra.end());
    testsupport::WriteFile("scene.wad", archive::Directory(entries));
    display.Open("test", width, height);
    screen = std::make_unique<GLScreen>(nullptr, display, &sink, width, height, FALSE, TRUE);
    archive = std::make_unique<GLResource>("scene.wad");
    screen->SetBackground(archive.get(), "black.bmp");
}

Screen::~Screen() {
    archive.reset();
    screen.reset();
}

uint32_t Screen::PixelAfterFlip(int x, int y) {
    screen->Flip();
    return platform::SurfaceToBitmap(display.Frame()).At(x, y);
}

uint32_t Screen::ImagePixel(GLImage* image, int x, int y) {
    return platform::SurfaceToBitmap(*image->GetSurface()->GetDDS()).At(x, y);
}

}  // namespace scenefix
