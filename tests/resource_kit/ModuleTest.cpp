// The resource modules beside the game, read through the resource library as the game
// reads them: from its working directory, with the hall's folder "..\" as the module path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <memory>

#include "ResourceSet.h"
#include "resource_library/CQorRes.h"

using namespace reskit_test;

namespace {

// Runs each test from the game directory and puts the old working directory back afterwards. The
// working directory belongs to the whole process, so without the restore a later test using
// relative paths would start from the wrong place.
class InGameDir : public ::testing::Test {
protected:
    void SetUp() override {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        m_here = here;
        ASSERT_EQ(chdir(GameDir().c_str()), 0);
        res = std::make_unique<CQorRes>();
        res->InitResPath("..\\");
    }
    void TearDown() override {
        // The library object goes first, while the process is still in the directory it was set up
        // in; its destructor therefore never runs under another working directory.
        res.reset();
        EXPECT_EQ(chdir(m_here.c_str()), 0);
    }
    std::unique_ptr<CQorRes> res;

private:
    std::string m_here;
};

using Bmp = std::unique_ptr<platform::Bitmap>;

const int kMedals[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 9010};

}  // namespace

TEST_F(InGameDir, EveryCharacterHasItsFaceInEveryVariant) {
    for (int c = 1; c <= 99; ++c) {
        // Ids 1 to 18 and 98 are tested, 19 in all, which is the count GetCharList has to report
        // below. A new character needs both changed together.
        if (c > 18 && c != 98) continue;
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE("character " + std::to_string(c) + " variant " + std::to_string(variant));
            Bmp face(res->LoadCharBmp(c, variant, 0));
            ASSERT_TRUE(face);
            EXPECT_EQ(face->width, 68);
            EXPECT_EQ(face->height, 76);
            Bmp second(res->GetCharBmp(c, variant, 1));
            EXPECT_TRUE(second) << "second form";
        }
    }
    int list[CQorRes::MAX_LIST];
    EXPECT_EQ(res->GetCharList(list, 0), 19);
}

TEST_F(InGameDir, GuildsHaveEmblemsAndNames) {
    for (int g = 0; g <= 8; ++g) {
        SCOPED_TRACE("guild " + std::to_string(g));
        // An emblem is looked up by guild number plus 10000, so guild 0 is picture 10000 and guild
        // 8 is 10008.
        Bmp big(res->GetResBmp(0, g + 10000, 0));
        ASSERT_TRUE(big);
        EXPECT_EQ(big->width, 24);
        EXPECT_EQ(big->height, 28);
        char name[17] = {};
        EXPECT_GT(res->GetGuildName(g, name, sizeof name), 0);
    }
}

// A medal is a strip of 24 x 27 frames; its description is the frame script.
TEST_F(InGameDir, MedalsHaveStripsNamesAndScripts) {
    for (int id : kMedals) {
        SCOPED_TRACE("medal " + std::to_string(id));
        Bmp strip(res->GetResBmp(1, id, 0));
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->height, 27);
        // The frame count is left open, only whole frames are required: a strip 96 wide holds 4,
        // one 100 wide fails.
        EXPECT_EQ(strip->width % 24, 0);
        char text[256] = {};
        EXPECT_GT(res->GetMedalName(id, text, sizeof text), 0);
        EXPECT_LT(std::strlen(text), 50u);
        // The description overwrites the name in the same buffer, so the name's length has to be
        // checked before this call.
        ASSERT_GT(res->GetMedalDesc(id, text, sizeof text), 0);
        EXPECT_EQ(std::strncmp(text, "24,27,", 6), 0) << text;
        EXPECT_NE(std::strchr(text, '{'), nullptr) << text;
    }
    int list[CQorRes::MAX_LIST];
    EXPECT_EQ(res->GetMedalList(list, nullptr), int(std::size(kMedals)));
    // Null and "kova0001" must both list all 13 medals of kMedals.
    EXPECT_EQ(res->GetMedalList(list, "kova0001"), int(std::size(kMedals)));
}

TEST_F(InGameDir, NamedLibraryHoldsTheHallIcons) {
    QorIcon* icon = res->LoadFileIcon("QorIcon.dll", "APP");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 32);
    QorIconFree(icon);
    QorIcon* cursor = res->LoadFileCursor("QorIcon.dll", "HAND");
    ASSERT_NE(cursor, nullptr);
    QorIconFree(cursor);
    Bmp logo(res->LoadFileBmp("QorIcon.dll", "LOGO"));
    EXPECT_TRUE(logo);
}
