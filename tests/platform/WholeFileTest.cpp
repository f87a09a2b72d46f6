// The one whole-file reader and the platform's loaders over it, given names that are no
// readable file.
#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/FileSystem.h"
#include "platform/Mixer.h"
#include "platform/SettingsStore.h"
#include "support/Files.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

TEST(WholeFileReader, SaysWhyAFileCannotBeRead) {
    testsupport::TempDir dir;
    for (const auto& name : testsupport::MakeHostileNames(dir.Path())) {
        std::string text = "kept";
        std::vector<uint8_t> bytes = {7};
        EXPECT_EQ(ReadFileBytes(name.path, text), name.read) << name.what;
        EXPECT_EQ(ReadFileBytes(name.path, bytes), name.read) << name.what;
        EXPECT_EQ(text, "kept") << name.what;
        EXPECT_EQ(bytes, std::vector<uint8_t>{7}) << name.what;
        EXPECT_FALSE(ReadWholeFile(name.path, bytes)) << name.what;
        // Of a text, an empty file is empty text.
        EXPECT_EQ(ReadTextFile(name.path, text), name.read == ReadResult::Empty) << name.what;
        EXPECT_EQ(text, name.read == ReadResult::Empty ? "" : "kept") << name.what;
    }
    std::string text;
    EXPECT_EQ(ReadFileBytes("", text), ReadResult::Missing);
    ASSERT_TRUE(testsupport::WriteFile(dir / "ten", std::string("0123456789")));
    EXPECT_EQ(ReadFileBytes(dir / "ten", text, 9), ReadResult::TooLarge);
    EXPECT_EQ(ReadFileBytes(dir / "ten", text, 10), ReadResult::Ok);
    EXPECT_EQ(text, "0123456789");
    // A file whose size says nothing is held to the cap while it is read.
    EXPECT_EQ(ReadFileBytes("/dev/zero", text, 100000), ReadResult::TooLarge);
    EXPECT_EQ(text, "0123456789");
    // ... and read whole when it ends below the cap, whatever the cap.
    for (uint64_t cap : {uint64_t(1) << 20, UINT64_MAX}) {
        EXPECT_EQ(ReadFileBytes("/proc/self/status", text, cap), ReadResult::Ok);
        EXPECT_NE(text.find("\nPid:"), std::string::npos);
    }
}

TEST(WholeFileReader, LoadersTakeTheirFailurePath) {
    testsupport::TempDir dir;
    for (const auto& name : testsupport::MakeHostileNames(dir.Path())) {
        Bitmap bmp;
        const BitmapError e = LoadImageFile(name.path, &bmp);
        EXPECT_TRUE(e == BitmapError::FileNotFound || e == BitmapError::Truncated) << name.what;
        EXPECT_TRUE(bmp.Empty()) << name.what;
        Mixer mixer({8000, 1});
        EXPECT_FALSE(mixer.PlayFile(name.path)) << name.what;
        EXPECT_EQ(mixer.VoiceCount(), 0) << name.what;
        SettingsStore store(name.path);
        EXPECT_EQ(store.Load(), name.read == ReadResult::Empty) << name.what;  // empty settings are none
    }
}

}  // namespace
