/*
 * Builds a small tile archive in code and shows it on a headless screen, so that a test can
 * compare single pixels with known colours. The constructor writes the archive, opens the display,
 * then creates the screen and the resource that reads the archive; the two pixel methods read back
 * either the presented frame or one image's surface.
 */
#include "SceneFixture.h"

#include "TestArt.h"

#include "cdx/CDXSurface.h"
#include "widgets/GLImage.h"

namespace scenefix {


// Band 0 is 0x101010 and band 3 is 0x404040; the + 1 keeps band 0 apart from the black background.
uint32_t StripBand(int b) { return 0x101010u * uint32_t(b + 1); }

Screen::Screen(std::vector<archive::Entry> extra, int depth, int width, int height)
    : headless(testsupport::StartingAt(10000, depth)) {
    // Faces are 8 x 10: the top-left 4 x 5 in kFaceA, the rest in kFaceB.
    auto face = [](int x, int y) { return x < 4 && y < 5 ? kFaceA : kFaceB; };
    std::vector<archive::Entry> entries = {
        {"tpi_001.bmp", testart::Bmp(8, 10, face)},
        {"tpi_065.bmp", testart::Bmp(8, 10, face)},
        {"strip.bmp", testart::Bmp(12, 40, [](int, int y) { return StripBand(y / 10); })},
        {"blank.bmp", testart::Bmp(12, 10, [](int, int) { return kBlank; })},
        {"black.bmp", testart::Bmp(width, height, [](int, int) { return 0u; })},
    };
    entries.insert(entries.end(), extra.begin(), extra.end());
    testsupport::WriteFile("scene.wad", archive::Directory(entries));
    display.Open("test", width, height);
    screen = std::make_unique<GLScreen>(nullptr, display, &sink, width, height, FALSE, TRUE);
    archive = std::make_unique<GLResource>("scene.wad");
    screen->SetBackground(archive.get(), "black.bmp");
}

// The screen refers to the display and the sink, so it goes while both still exist.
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
