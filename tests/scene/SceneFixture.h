// A headless screen with a small archive of tile art for the scene's control tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "RecordingSink.h"
#include "platform/Bitmap.h"
#include "support/ArchiveWriter.h"
#include "support/Files.h"
#include "support/Headless.h"
#include "support/TempDir.h"
#include "widgets/GLResource.h"
#include "widgets/GLImage.h"
#include "widgets/GLScreen.h"

namespace scenefix {

constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kFaceA = 0xC00000;  // the top-left quarter of every face
constexpr uint32_t kFaceB = 0x0000C0;  // the rest
constexpr uint32_t kBlank = 0xF0F0F0;  // the blank tile

// Faces are 8 x 10; the strip is 12 x 40 in four bands of 10 rows, band b coloured
// StripBand(b).
uint32_t StripBand(int b);

struct Screen {
    explicit Screen(std::vector<archive::Entry> extra = {}, int depth = 32, int width = 160, int height = 120);
    ~Screen();

    // The colour of the presented frame at (x, y), 0x00RRGGBB, after one Flip.
    uint32_t PixelAfterFlip(int x, int y);
    // The pixel (x, y) of an image's own surface.
    static uint32_t ImagePixel(GLImage* image, int x, int y);

    testsupport::WorkDir dir{"scene-tests"};
    testsupport::Headless headless;
    platform::DrivenClock& clock = headless.clock;
    platform::headless::RecordingMessageBoxes& boxes = headless.boxes;
    platform::HeadlessDisplay& display = headless.display;
    RecordingSink sink;
    std::unique_ptr<GLScreen> screen;
    std::unique_ptr<GLResource> archive;
};

}  // namespace scenefix
