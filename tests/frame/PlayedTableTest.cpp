// The whole game program (the default resource set, every art and panel step) fed the
// server's messages: two players winning on one discard as a watcher sees it (the river gives
// the discard back once, the state of the hand and the screen agree, the score sheet keeps
// both winners' rows under a result line that names both); and the table's announcements, a
// player who may not play, and a restart, as the owner of a full table meets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameFixture.h"
#include "session/SessionLog.h"
#include "session/SessionTexts.h"
#include "support/Files.h"
#include "support/WatchedGame.h"

namespace {

class PlayedTable : public FrameTest {
protected:
    void SetUp() override {
        if (!UseDefaultSet()) GTEST_SKIP() << "the default resource set is not built";
        ASSERT_TRUE(Start(true));
        Settle();
        ASSERT_TRUE(frame->m_fInitialized.IsSet());
        previous = SetSessionLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override { SetSessionLogSink(previous); }

    void Say(const std::string& text) {
        frame->SessionEvent(text.c_str(), int(text.size() + 1));
        Settle();
    }
    // A watcher joins a hand in play (seat 1 to move) with two tiles in the river.
    void JoinRunningHand(TileCode river0, TileCode river1) {
        Say("162 1");
        Say("149 0 1 30 1 100 15 20 1 0 kova - 1 1");
        Say("163 p0");
        Say("157 4 1 0 p0 P0 p1 P1 p2 P2 p3 P3 me ME");
        Say("174 0 0 0 0 1 0");
        Say("177 p0 p1 p2 p3");
        Say("195 7 0 80 2 " + std::to_string(river0) + " " + std::to_string(river1) + " 0");
    }
    static std::string Hand(int seat, const std::vector<TileCode>& tiles) {
        std::string s = "192 " + std::to_string(seat) + " " + std::to_string(tiles.size());
        for (TileCode t : tiles) s += " " + std::to_string(t);
        return s;
    }
    // SC_BONUS with the given fan items counted once.
    static std::string Bonus(int total, const std::vector<int>& items) {
        std::vector<int> counts(73, 0);
        for (int i : items) counts[size_t(i)] = 1;
        std::string s = "198 " + std::to_string(total);
        for (int i = 1; i <= 72; ++i) s += " " + std::to_string(counts[size_t(i)]);
        return s + " 0";
    }
    // The sheet rows of a win with these items: one per item with a caption, and the total.
    int RowsOf(const std::vector<int>& items) const {
        int n = frame->m_ScoreMenu.RowOfFan(FAN_ITEMS - 1) >= 0 ? 1 : 0;
        for (int i : items) n += frame->m_ScoreMenu.RowOfFan(i - 1) >= 0 ? 1 : 0;
        return n;
    }

    std::vector<std::string> logged;
    SessionLogSink previous;
};

TileCode Tile(int suit, int rank, int copy = 0) { return MakeTile(suit, rank, copy); }

std::vector<TileCode> Suit(int suit, std::vector<int> ranks, int copy) {
    std::vector<TileCode> out;
    for (int r : ranks) out.push_back(Tile(suit, r, copy));
    return out;
}

std::vector<TileCode> Join(std::vector<std::vector<TileCode>> parts) {
    std::vector<TileCode> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(PlayedTable, TwoWinnersOnOneDiscard) {
    JoinRunningHand(Tile(SUIT_WIND, 3), Tile(SUIT_WIND, 1));
    ASSERT_EQ(frame->m_HePaiCtrl.GetCount(), 2);
    const TileCode five = Tile(0, 5, 0);  // seat 1's discard, on which seats 2 and 3 win
    Say("181 1");
    Say("182");
    Say("183 " + std::to_string(five));
    EXPECT_EQ(frame->m_HePaiCtrl.GetCount(), 3);  // the discard lies in the river, open to claims

    Say(Hand(0, Join({Suit(1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1), Suit(2, {1, 2, 3, 4}, 1)})));
    Say(Hand(1, Join({Suit(1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 2), Suit(2, {1, 2, 3, 4}, 2)})));
    Say(Hand(2, Join({Suit(0, {1, 2, 3}, 0), Suit(1, {4, 5, 6}, 0), Suit(2, {7, 8, 9}, 0),
                      {Tile(SUIT_WIND, 0, 0), Tile(SUIT_WIND, 0, 1), Tile(SUIT_WIND, 0, 2), five, Tile(0, 5, 1)}})));
    Say(Hand(3, Join({Suit(0, {6, 7, 8}, 0), Suit(2, {5, 6, 7}, 3), Suit(1, {7, 8, 9}, 3),
                      {Tile(SUIT_DRAGON, 0, 0), Tile(SUIT_DRAGON, 0, 1), Tile(SUIT_DRAGON, 0, 2), five, Tile(0, 5, 2)}})));
    const std::vector<int> first = {1, 5}, second = {2};
    Say("196 2");
    Say(Bonus(3, first));
    Say("196 3");
    Say(Bonus(2, second));
    Say("199 0 -200 100 100 0 -4 2 2");

    // The river gave the discard back once: the screen and the state of the hand agree.
    EXPECT_EQ(frame->m_HePaiCtrl.GetCount(), 2);
    EXPECT_EQ(frame->m_Rule.GetDiscards().size(), 2u);
    EXPECT_EQ(frame->m_Rule.GetWinnerSeats(), (std::vector<int>{2, 3}));
    EXPECT_EQ(frame->m_Rule.GetLoserSeats(), (std::vector<int>{1}));
    for (int seat : {2, 3}) {  // the watcher looks from the owner's seat 0
        const t_ShouPaiCtrl& hand = frame->m_ShouPaiCtrl[seat];
        EXPECT_EQ(hand.m_nDrawn, 1) << "seat " << seat;
        EXPECT_EQ(hand.m_nLyingKind[0], KindOf(five)) << "seat " << seat << " shows the tile it won on apart";
        EXPECT_EQ(hand.m_Slots[0].m_nState, int(t_TileSlot::FACE)) << "seat " << seat;
    }
    // One sheet: the first winner's rows, then the second's, and both names on the result line.
    EXPECT_TRUE(frame->m_ScoreMenu.m_bShown);
    EXPECT_EQ(frame->m_ScoreMenu.m_RowList.GetCount(), RowsOf(first) + RowsOf(second));
    EXPECT_EQ(frame->m_ScoreMenu.m_pResult->GetText(), "P2 P3 胡 P1");
    const GLScreen& screen = *frame->m_pScreen;
    for (int i = 0; i < frame->m_ScoreMenu.m_RowList.GetCount(); ++i)
        EXPECT_GT(screen.IndexOf(frame->m_ScoreMenu.m_RowList.GetWidget(i, TRUE)),
                  screen.IndexOf(frame->m_ScoreMenu.m_pBack.get()))
            << "row " << i << " is drawn above the sheet";
    for (const std::string& l : logged) EXPECT_EQ(l.find("server message"), std::string::npos) << l;
    const std::string errors = testsupport::Exists("ErrMsg.TXT") ? testsupport::ReadFile("ErrMsg.TXT") : "";
    EXPECT_EQ(errors.find("dropped"), std::string::npos) << errors;
}

// A watcher who joins a hand in play sees the seat winds and the dealer the players see, on the
// computer players' panels too (no record of theirs fills them again), and the turn mark
// blinks the seat's own wind.
TEST_F(PlayedTable, AWatcherJoiningAHandInPlaySeesTheWindsAndTheDealer) {
    std::snprintf(frame->m_szUserName, sizeof frame->m_szUserName, "%s", "me");
    Say("162 1");
    Say("149 0 1 30 1 100 15 20 1 0 kova - 1 1");
    Say("163 p0");
    Say("157 2 1 2 p0 P0 p1 P1 me ME c1 C1 c2 C2");
    Say("174 0 2 2 1 3 0");  // seat 2 deals, kept once; seat 3 to move
    Say("177 c2 p0 c1 p1");
    const struct {
        const char* uid;
        int seat, wind;
    } seats[] = {{"c2", 0, 2}, {"p0", 1, 3}, {"c1", 2, 0}, {"p1", 3, 1}};
    for (const auto& s : seats) {
        const int pos = frame->ConvertPos(s.seat);
        ASSERT_GE(pos, 0);
        const t_StatusMenu& panel = frame->m_StatusMenu[pos];
        EXPECT_TRUE(panel.IsUID(s.uid)) << s.uid;
        EXPECT_EQ(panel.m_pIcons[0]->GetFrame(), 2 * s.wind) << s.uid << "'s seat wind";
        EXPECT_EQ(panel.m_pIcons[2]->GetFrame(), s.seat == 2 ? 9 : 1) << s.uid << "'s dealer mark";
        EXPECT_EQ(panel.m_pZhuang->GetText(), s.seat == 2 ? "1" : "") << s.uid;
    }
    EXPECT_EQ(frame->ConvertPos(1), 0) << "the watcher looks from the owner's seat";
    Say("181 0");
    EXPECT_EQ(frame->m_StatusMenu[frame->ConvertPos(0)].m_pIcons[0]->GetFrame(), 4) << "c2's turn blinks its own wind (West)";
}

// Announcements in their colours (an unknown key, or a key alone, says nothing), a player who
// may not play, the own player removed (no line after that), and a restart, after which the
// owner of a full table says it is ready again.
TEST_F(PlayedTable, AnnouncementsLimitOutAndRestart) {
    std::snprintf(frame->m_szUserName, sizeof frame->m_szUserName, "%s", "me");
    Say("162 0");
    Say("149 0 1 30 1 100 15 20 1 0 kova - 1 1");
    Say("163 me");
    Say("157 4 0 0 me ME p1 P1 p2 P2 p3 P3");
    GLListBox& log = *frame->m_OptionMenu.m_pLog;
    const int before = log.GetLineCount();
    for (const char* m : {"156 1 white", "156 2 green", "156 3 yellow", "156 4 red", "156 9 none", "156 3"}) Say(m);
    Say("168 p1 no money");
    logged.clear();
    Say("201");
    EXPECT_EQ(logged, std::vector<std::string>{"request dropped: no session (108)"}) << "the owner is ready again";
    Say("168 me no money");
    EXPECT_TRUE(frame->m_fLimitOut.IsSet());
    EXPECT_TRUE(frame->m_fRemoved.IsSet());
    Say("156 1 after");
    // A long line goes on in a second row of the log.
    const struct {
        const char* text;
        COLORREF colour;
    } rows[] = {
        {"[系統公告]: white", session_text::WHITE},
        {"[系統公告]: green", session_text::GREEN},
        {"[系統公告]: yellow", session_text::YELLOW},
        {"[系統公告]: red", session_text::RED},
        {"[系統公告]: P1因 no money 無法", session_text::YELLOW},
        {"  進行遊戲，請離開本桌。", session_text::YELLOW},
        {"[系統公告]: ME因 no money 無法", session_text::YELLOW},
        {"  進行遊戲，請離開本桌。", session_text::YELLOW},
    };
    ASSERT_EQ(log.GetLineCount(), before + 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(log.GetLine(before + i)->text, rows[i].text);
        EXPECT_EQ(log.GetLine(before + i)->colour, rows[i].colour) << rows[i].text;
    }
}

// A watcher through a whole computer game of two cycles (two seat draws): after every message
// the table on screen agrees with the state of the hand (wall, river, melds, flowers, whenever
// a hand is in play), and no message is dropped.
TEST_F(PlayedTable, AWatcherFollowsAWholeComputerGame) {
    table::TableConfig config;
    config.values = table::DefaultFanValues();
    config.seed = 7;
    config.games = 1;
    config.params.cycle = 2;
    const testsupport::WatchedGame game = testsupport::PlayWatchedGame(config, 0);
    ASSERT_GE(game.ends.size(), 32u) << "a cycle has four round winds of four hands or more";
    std::snprintf(frame->m_szUserName, sizeof frame->m_szUserName, "%s", "watcher");
    int checked = 0;
    for (size_t i = 0; i < game.messages.size(); ++i) {
        Say(game.messages[i]);
        const std::string mismatch = frame->SceneMismatch();
        checked += frame->m_fHandLaid.IsSet() && frame->m_fHandOver.IsClear();
        ASSERT_EQ(mismatch, "") << "after message " << i << ": " << game.messages[i];
    }
    EXPECT_GT(checked, 1000);
    for (const std::string& l : logged) EXPECT_EQ(l.find("server message"), std::string::npos) << l;
    const std::string errors = testsupport::Exists("ErrMsg.TXT") ? testsupport::ReadFile("ErrMsg.TXT") : "";
    EXPECT_EQ(errors.find("dropped"), std::string::npos) << errors;
}

}  // namespace
