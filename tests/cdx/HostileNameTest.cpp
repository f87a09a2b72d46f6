// The device layer's file loaders given names that are no readable file: each takes its
// failure path (a box and null, or FALSE) instead of ending the program.
#include <gtest/gtest.h>

#include "DeviceFixture.h"
#include "cdx/CDXLoaders.h"
#include "cdx/CDXSound.h"
#include "cdx/CDXSoundBuffer.h"
#include "cdx/CDXSurface.h"
#include "platform/Mixer.h"
#include "support/HostileFiles.h"

namespace {

bool StartsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

TEST_F(CdxDeviceTest, LoadersRefuseNamesThatAreNoReadableFile) {
    platform::Mixer mixer;
    cdx::CDXSound sound;
    ASSERT_TRUE(sound.Create(nullptr, &mixer));
    for (const auto& name : testsupport::MakeHostileNames(dir.Path())) {
        const char* path = name.path.c_str();
        headless.boxes.Clear();
        int w = -1, h = -1;
        EXPECT_EQ(nullptr, cdx::DDLoadSizeBitmap(screen->GetFormat(), path, &w, &h, 1)) << name.what;
        EXPECT_EQ(-1, w) << name.what;
        ASSERT_EQ(1u, headless.BoxTexts().size()) << name.what;
        EXPECT_TRUE(StartsWith(headless.BoxTexts()[0], "DDLoadSizeBitmap(")) << headless.BoxTexts()[0];

        cdx::Palette palette;
        EXPECT_FALSE(cdx::LoadDDPalette(path, &palette)) << name.what;
        EXPECT_EQ(cdx::DefaultPalette()[77].red, palette[77].red) << name.what;

        cdx::CDXSoundBuffer buffer;
        EXPECT_FALSE(buffer.Load(&sound, path, 2)) << name.what;
        EXPECT_EQ(0, mixer.VoiceCount()) << name.what;

        cdx::CDXSurface psd;
        EXPECT_FALSE(psd.LoadPSD(screen.get(), path, 1)) << name.what;
        EXPECT_EQ(nullptr, psd.GetDDS()) << name.what;
        cdx::CDXSurface any(screen.get(), path, 1);  // the constructor's way to a picture file
        EXPECT_EQ(nullptr, any.GetDDS()) << name.what;
    }
}

}  // namespace
