// Every fixed-size picture the start-up and the panels read, at the size the program
// expects (strips of frames side by side), from the archive it is read from.
#include <gtest/gtest.h>

#include "ResourceSet.h"

using namespace reskit_test;

namespace {

struct Expected {
    Archive archive;
    const char* name;
    int frameWidth, frameHeight, frames;
};

const Expected kPictures[] = {
    {K01, "back.bmp", 800, 600, 1},
    {K01, "backgamble.bmp", 800, 600, 1},
    {K01, "backtrain.bmp", 800, 600, 1},
    {K01, "cursor.bmp", 12, 20, 1},
    {K01, "loading.bmp", 136, 136, 8},
    {K01, "draw.bmp", 40, 48, 1},
    {K01, "statusc.bmp", 268, 108, 1},
    {K01, "statuse.bmp", 268, 108, 1},
    {K01, "statustd.bmp", 268, 108, 1},
    {K01, "statust.bmp", 268, 108, 1},
    {K01, "statusu.bmp", 48, 49, 1},
    {K01, "statusl.bmp", 76, 108, 2},
    {K01, "face_computer.bmp", 68, 76, 1},
    {K01, "statusi.bmp", 20, 20, 10},
    {K01, "statusb.bmp", 156, 78, 1},
    {K01, "prev.bmp", 12, 27, 3},
    {K01, "next.bmp", 12, 27, 3},
    {K01, "statuso.bmp", 268, 108, 15},
    {K01, "statuss.bmp", 268, 108, 12},
    {K01, "statussd.bmp", 268, 108, 12},
    {K01, "wos.bmp", 536, 106, 1},
    {K01, "chatup.bmp", 16, 16, 1},
    {K01, "chatdown.bmp", 16, 16, 1},
    {K01, "woes.bmp", 64, 44, 1},
    {K01, "wois.bmp", 132, 44, 1},
    {K01, "wobs.bmp", 132, 44, 3},
    {K01, "wons.bmp", 44, 15, 6},
    {K02, "statusp.bmp", 200, 110 * 16, 1},
    {EMOTION, "emoctrl_bubble.bmp", 191, 99, 1},
    {EMOTION, "emoctrl.bmp", 78, 77, 14},
    {EMOTION, "wol.bmp", 536, 106, 1},
    {EMOTION, "woc.bmp", 536, 106, 13},
    {GUILD, "first.bmp", 24, 28, 1},
    {GUILD, "second.bmp", 24, 28, 1},
    {GUILD, "third.bmp", 24, 28, 1},
    {GUILD, "last.bmp", 24, 28, 1},
};

const char* const kLooseBackgrounds[] = {"backguild.bmp", "backtian.bmp", "backcompete.bmp",
                                         "backexpert.bmp", "backlucky.bmp", "backnewbie.bmp"};

}  // namespace

TEST(ResourcePictures, EveryFixedPictureHasItsSize) {
    for (const Expected& e : kPictures) {
        SCOPED_TRACE(std::string(ArchiveFile(e.archive)) + " " + e.name);
        platform::Bitmap bmp = Picture(e.archive, e.name);
        ASSERT_FALSE(bmp.Empty());
        EXPECT_FALSE(bmp.topDown) << "sprite strips and surfaces need bottom-up rows";
        EXPECT_EQ(bmp.width, e.frameWidth * e.frames);
        EXPECT_EQ(bmp.height, e.frameHeight);
    }
}

TEST(ResourcePictures, ZoneBackgroundsLieBesideTheArchives) {
    for (const char* name : kLooseBackgrounds) {
        SCOPED_TRACE(name);
        platform::Bitmap bmp = PictureFile(GameDir() + "/resource/" + name);
        EXPECT_EQ(bmp.width, 800);
        EXPECT_EQ(bmp.height, 600);
    }
}

// The closed seat plate shows the table through it; the extended plate is a whole board.
TEST(ResourcePictures, ClosedPlatesLetTheTableThroughExtendedOnesDoNot) {
    platform::Bitmap closed = Picture(K01, "statusc.bmp"), extended = Picture(K01, "statuse.bmp");
    ASSERT_FALSE(closed.Empty());
    ASSERT_FALSE(extended.Empty());
    EXPECT_EQ(closed.At(200, 80), kKey);
    EXPECT_TRUE(NoKeyInside(extended, 10, 10, 248, 88));
}

// The key is pure green; a colour next to it would turn into the key on a 15- or 16-bit
// display (the top bits are kept), so no picture holds one.
TEST(ResourcePictures, NoColourTurnsIntoTheKeyAtLowDepths) {
    for (Archive a : {K01, K02, GUILD, EMOTION})
        for (const std::string& name : EntryNames(GameDir() + "/resource/" + ArchiveFile(a))) {
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".bmp") != 0) continue;
            platform::Bitmap bmp = Picture(a, name);
            ASSERT_FALSE(bmp.Empty()) << name;
            int near = 0;
            for (uint32_t p : bmp.pixels) {
                const uint32_t r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
                if (p != kKey && r < 8 && g >= 248 && b < 8) ++near;
            }
            EXPECT_EQ(near, 0) << ArchiveFile(a) << " " << name;
        }
}
