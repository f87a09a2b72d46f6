/*
 * Passes copy-data messages straight to the main frame, with chosen sender, code and bytes, and
 * checks the texts it stores, the boxes it shows and the emotion hook it calls. The frame has
 * finished its start-up before a test sends anything, so the answers given by the lobby are
 * already in place.
 */
#include <cstring>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "frame/FrameTexts.h"

namespace {

class CopyDataTest : public FrameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartedUp());
        frame->m_Hooks.SetEmotionText = [this](CMainFrame&, int slot, const char* text, BOOL onLabel) {
            emotions.push_back(std::to_string(slot) + (onLabel ? " label " : " name ") + text);
        };
        // Drops whatever start-up recorded, so that a later box can only come from a message of
        // the test.
        h.boxes.Clear();
    }
    void Send(platform::WindowId sender, ULONG_PTR code, const std::string& data) {
        // The length leaves out the string's own terminator, so the frame sees a NUL only where a
        // test puts one in the data. Empty data goes as a null pointer with length 0.
        COPYDATASTRUCT cds{code, DWORD(data.size()), data.empty() ? nullptr : data.data()};
        frame->OnCopyData(WPARAM(sender), reinterpret_cast<LPARAM>(&cds));
    }
    std::vector<std::string> emotions;
};

TEST_F(CopyDataTest, TextsAreCutAndTerminated) {
    Send(lobby.LobbyId(), 12, std::string(5000, 'j'));  // no NUL at all
    EXPECT_EQ(std::strlen(frame->m_szJoinText), 4095u);
    Send(lobby.LobbyId(), 23, std::string("a b\0stale", 9));
    EXPECT_STREQ(frame->m_szBlockList, "a b");
    Send(lobby.RuleId(), 102, std::string(4100, 'c'));
    EXPECT_EQ(std::strlen(frame->m_szCommandLine), 4095u);
    Send(lobby.RuleId(), 101, std::string(2000, 'z'));
    EXPECT_EQ(std::strlen(frame->ZoneName()), 1023u);
    Send(lobby.LobbyId(), 24, "");
    EXPECT_EQ(h.BoxTexts(), std::vector<std::string>{});
}

TEST_F(CopyDataTest, OnlyTheLobbysOwnWindowsAreHeard) {
    platform::Window stranger("TQORZone", "QORZone");  // the right names, but not the lobby found
    const std::string before = frame->m_szJoinText;
    Send(stranger.Id(), 12, "forged");
    Send(0, 12, "forged");
    Send(lobby.LobbyId(), 101, "zone from the wrong window");
    Send(lobby.RuleId(), 12, "join from the wrong window");
    Send(stranger.Id(), 27, "5");
    EXPECT_EQ(frame->m_szJoinText, before);
    EXPECT_STREQ(frame->ZoneName(), "zone");
    EXPECT_EQ(h.BoxTexts(), std::vector<std::string>{});
    Settle();
    EXPECT_NE(app->Frame(), nullptr);
}

TEST_F(CopyDataTest, RegistrationAnswersAfterStartUp) {
    Send(lobby.LobbyId(), 27, std::string("4\0", 2));
    EXPECT_EQ(h.BoxTexts(), std::vector<std::string>{});
    // "4" was accepted without a box, but "04" is refused, so the answer is not compared by its
    // numeric value.
    Send(lobby.LobbyId(), 27, "04");
    EXPECT_EQ(h.BoxTexts(), std::vector<std::string>{texts::BAD_LOBBY_STATE});
    Settle();
    EXPECT_EQ(app->Frame(), nullptr);
}

TEST_F(CopyDataTest, EmotionTextsOrTheDefaultNames) {
    // The number is one above the slot: "3 wink" reaches slot 2. 0 and 15 are out of range and
    // give no call, while 14 is the last accepted. Without text after the number the default name
    // is used.
    for (const char* data : {"3 wink", "3", "3 ", "15 x", "0 x", "14 a b"}) Send(lobby.LobbyId(), 30, data);
    EXPECT_EQ(emotions, (std::vector<std::string>{"2 label wink", "2 name 奸笑", "2 name 奸笑", "13 label a b"}));
}

}  // namespace
