// A headless screen with a small archive of pictures for the widget tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "RecordingSink.h"
#include "platform/Bitmap.h"
#include "support/ArchiveWriter.h"
#include "support/BmpPainter.h"
#include "support/Files.h"
#include "support/Headless.h"
#include "support/TempDir.h"
#include "widgets/GLResource.h"
#include "widgets/GLScreen.h"

namespace fixture {

constexpr uint32_t kGreen = 0x00FF00;  // the colour key, as 0x00RRGGBB

using testsupport::Bmp;
using testsupport::Picture;

// The entries: a black background of the screen's size, a 3-frame button strip with a key-coloured hole, a check box, a tile face,
// a background, a 15-frame sprite strip and a picture.
std::vector<archive::Entry> Entries(int width, int height);

struct Screen {
    explicit Screen(int depth = 32, int width = 64, int height = 48);
    ~Screen();

    testsupport::WorkDir dir{"widgets-tests"};
    testsupport::Headless headless;
    platform::DrivenClock& clock = headless.clock;
    platform::headless::RecordingMessageBoxes& boxes = headless.boxes;
    platform::HeadlessDisplay& display = headless.display;
    RecordingSink sink;
    std::unique_ptr<GLScreen> screen;
    std::unique_ptr<GLResource> archive;

    // The presented frame as 0x00RRGGBB.
    platform::Bitmap Frame() const;
};

inline LPARAM At(int x, int y) { return LPARAM(x) | (LPARAM(y) << 16); }

}  // namespace fixture
