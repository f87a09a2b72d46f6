// The archive wrapper: extraction with retries and its failure box, the temporary file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/Clock.h"
#include "support/ArchiveWriter.h"
#include "support/Files.h"
#include "support/Headless.h"
#include "support/TempDir.h"
#include "widgets/GLFatal.h"
#include "widgets/GLResource.h"

namespace {

// Members are built in declaration order, so the directory and the headless platform exist before
// the constructor body writes the archive. clock and boxes are references into headless and have
// to stay declared below it.
struct ArchiveRig {
    testsupport::WorkDir dir{"widgets-tests"};
    testsupport::Headless headless{testsupport::StartingAt(100)};
    platform::DrivenClock& clock = headless.clock;
    platform::headless::RecordingMessageBoxes& boxes = headless.boxes;
    ArchiveRig() {
        testsupport::WriteFile("kova.wad", archive::Directory({{"tpi.ini", "[a]\nb=1\n"},
                                                                {"tokenmenu.ini", "menu"}}));
    }
};

}  // namespace

TEST(GLResource, ExtractStreamRetry) {
    ArchiveRig r;
    GLResource res("kova.wad");
    char* text = ExtractStreamRetry(&res, "tpi.ini");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "[a]\nb=1\n");
    EXPECT_EQ(r.clock.Tick(), 100u) << "found at once: no sleep";
    EXPECT_TRUE(r.boxes.Boxes().empty());

    // The first look-up did not sleep, so the clock still reads 100 here and a complete miss ends
    // at 100 + 5 * 100 = 600.
    EXPECT_EQ(ExtractStreamRetry(&res, "missing.ini"), nullptr);
    EXPECT_EQ(r.clock.Tick(), 600u) << "five 100 ms sleeps between six attempts";
    auto boxes = r.boxes.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "ExtractStream(missing.ini)");
    EXPECT_EQ(boxes[0].caption, "錯誤");
    // The mask drops the button bits of the type, so only the icon is compared.
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONERROR);
}

TEST(GLResource, FilesAndFailures) {
    ArchiveRig r;
    GLResource res("kova.wad");
    const char* path = OpenResourceFile(&res, "resource\\popups\\tokenmenu.ini");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(testsupport::ReadFile(path), "menu") << "the last path component is looked up";

    // The message text matters here, which EXPECT_THROW alone cannot check. FAIL covers the path
    // where GetFile returns normally.
    try {
        res.GetFile("nothere.bmp");
        FAIL() << "no exception";
    } catch (const GLTextException& e) {
        EXPECT_STREQ(e.what(), "GLResource::GetFile nothere.bmp fail!");
    }
    EXPECT_THROW(OpenResourceFile(&res, "a\\nothere.ini"), GLTextException);

    // Building the wrapper on an archive that does not exist must not throw: both look-ups answer
    // null and the name stays as given.
    GLResource broken("no-such-archive.wad");
    EXPECT_EQ(broken.ExtractStream("tpi.ini"), nullptr) << "a failed open shows at the first look-up";
    EXPECT_EQ(broken.GetDIB("tpi.ini"), nullptr);
    EXPECT_STREQ(broken.GetName(), "no-such-archive.wad");
}
