// A file of the resource set missing at start-up: an archive, a layout or art text inside
// one, a sound. Where the program cannot build its table it says which file in a box and
// ends with a failure status (the lobby hears it); where it can do without the file it
// starts and plays without a box (a missing test sound switches the sound off).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HallRun.h"

namespace {

using faults::HallRun;

class MissingFiles : public HallRun {};

TEST_F(MissingFiles, EachGivesItsBoxAndAFailureOrTheProgramGoesOn) {
    const struct {
        const char* name;
        std::function<void()> take;
        std::string firstBox;  // empty: no box, the program starts and closes normally
        const char* sound;     // the sound switch written at the close, or null
    } cases[] = {
        {"the first archive", [this] { Remove("resource/kova0001.wad"); },
         u8"box 錯誤 | ExtractStream(resource\\str.ini)", nullptr},
        {"the second archive", [this] { Remove("resource/kova0002.wad"); },
         u8"box 錯誤 | ExtractStream(resource\\bet.ini)", nullptr},
        {"the emotion archive", [this] { Remove("resource/emotion.wad"); },
         u8"box Lumo麻將館 | 載入圖檔失敗。", nullptr},
        // Its pictures are looked up as the players' guilds need them.
        {"the guild archive", [this] { Remove("resource/guild.wad"); }, "", "sound=1"},
        {"the score sheet's layout", [this] { HideEntry("kova0001.wad", "wsm.ini"); },
         u8"box 錯誤 | ExtractStream(resource\\wsm.ini)", nullptr},
        {"the option bar's layout", [this] { HideEntry("emotion.wad", "wom.ini"); },
         u8"box 錯誤 | ExtractStream(resource\\wom.ini)", nullptr},
        {"the score tips", [this] { HideEntry("kova0002.wad", "score_tip.ini"); },
         u8"box 錯誤 | ExtractStream(resource\\score_tip.ini)", nullptr},
        {"the own hand's places", [this] { HideEntry("kova0001.wad", "pdf.ini"); },
         u8"box 錯誤 | ExtractStream(resource\\pdf.ini)", nullptr},
        {"the test sound", [this] { Remove("sound/m04.wav"); }, "", "sound=0"},
        {"the music", [this] { Remove("sound/m01.wav"); }, "", "sound=1"},
        {"the sound folder", [this] { Remove("sound"); }, "", "sound=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeHall();  // a hall of its own
        c.take();
        ASSERT_TRUE(StartTable({"--computers", "0"}));
        Options o;
        o.kova = {"--sound"};
        const auto lines = Play("startup\nlog up\nclose\n", o);
        ASSERT_FALSE(lines.empty());
        if (c.firstBox.empty()) {
            EXPECT_FALSE(Has(lines, "box")) << testing::PrintToString(lines);
            EXPECT_TRUE(Has(lines, "up"));
            EXPECT_EQ(lines.back(), "exit 0");
            EXPECT_EQ(lobbyStatus, 0);
        } else {
            const auto box = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("box", 0) == 0; });
            ASSERT_NE(box, lines.end()) << testing::PrintToString(lines);
            EXPECT_EQ(box->rfind(c.firstBox, 0), 0u) << *box;
            EXPECT_FALSE(Has(lines, "started"));
            EXPECT_EQ(lines.back(), "exit 1");
            EXPECT_EQ(lobbyStatus, 1);
        }
        if (c.sound) {
            EXPECT_NE(Settings().find(c.sound), std::string::npos) << Settings();
        }
        server.reset();
    }
}

// The voices of the tiles missing while a hand is played with sound: nothing is said, the
// hand goes on.
TEST_F(MissingFiles, VoicesMissingInPlay) {
    for (const char* voices : {"man1", "man2", "man3", "man4", "woman1", "woman2", "woman3", "woman4"})
        Remove(std::string("sound/") + voices);
    ASSERT_TRUE(StartTable({"--computers", "3", "--seed", "5"}));
    Options o;
    o.kova = {"--sound"};
    const auto lines = Play("startup\nawait discard 2000000\nlog played\nclose\n", o);
    EXPECT_TRUE(Has(lines, "played")) << testing::PrintToString(lines);
    EXPECT_FALSE(Has(lines, "await"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
}

}  // namespace
