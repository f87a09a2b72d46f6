// Player information on the seat panels: the player list, records, medals, leaving, the
// seat draw, and the bubbles taken down on the frame's timers (driven clock).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelsWorld.h"

namespace {

// Every test starts from a fresh world in which "me" is both the own player and the owner, and
// "spy" is on the block list. The player list is not loaded until a test calls List, since the
// seat draw works without it.
class PlayerInfo : public ::testing::Test {
protected:
    void SetUp() override {
        std::snprintf(f.m_szUserName, sizeof f.m_szUserName, "me");
        std::snprintf(f.m_szChief, sizeof f.m_szChief, "me");
        f.m_BlockNameSet["spy"] = 1;
    }
    // Uid and nickname alternate, ordered by the three counts: two gamers (me, bob), one watcher
    // (spy), one computer player (cpu). That makes four pairs, eight strings.
    void List() {
        const char* list[] = {"me", "Mei", "bob", "Bob", "spy", "Spy", "cpu", "Computer"};
        f.PlayerList(2, 1, 1, list, 8);
    }
    std::string Title(int pos) { return f.m_StatusMenu[pos].m_pTitle->GetText(); }

    PanelsWorld w;
    // Has to stay below w: members are initialised in order of declaration, and this reference
    // binds to the frame that w creates.
    CMainFrame& f = *w.frame;
};

}  // namespace

TEST_F(PlayerInfo, TheListFillsPanelsAndQueriesPeople) {
    List();
    EXPECT_EQ(std::vector<int>(f.m_nPlayerCount, f.m_nPlayerCount + 3), (std::vector<int>{2, 1, 1}));
    EXPECT_TRUE(f.m_StatusMenu[0].IsUID("me"));
    EXPECT_TRUE(f.m_StatusMenu[1].IsUID("bob"));
    EXPECT_TRUE(f.m_StatusMenu[2].IsUID("cpu")) << "the computer player takes the next free panel";
    // A null uid asks whether anybody holds the panel, so false means that it is free.
    EXPECT_FALSE(f.m_StatusMenu[3].IsUID(nullptr)) << "the watcher has no panel";
    EXPECT_EQ(f.m_StatusMenu[1].m_pName->GetText(), "Bob");
    EXPECT_EQ(f.m_mapMute["spy"], 1) << "on the block list";
    // The computer player's record counts as received at once, because no query is sent for it.
    EXPECT_EQ(f.m_mapRecord["cpu"].received, 1);
    // Each gamer and watcher is queried: the medals (114), then 32 record keys (112).
    std::vector<std::string> sent = w.TakeRequests();
    // Three people with two requests each, in list order: me, bob, spy. The assertion stops the
    // test before the indexing below if any are absent.
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0], "114 me");
    EXPECT_EQ(sent[1].substr(0, 18), "112 me 32 1 2 3 4 ");
    EXPECT_EQ(sent[5].substr(0, 10), "112 spy 32");
    // Panels open by animation, so their status is read after it has played out.
    w.PlayOut();
    EXPECT_EQ(f.m_StatusMenu[1].m_nStatus, t_StatusMenu::STATUS_EXTEND);
    EXPECT_EQ(f.m_StatusMenu[3].m_nStatus, t_StatusMenu::STATUS_CLOSE);
}

TEST_F(PlayerInfo, RecordsMakeTitlesFacesBanksAndTheDisconnectMark) {
    List();
    // One record and what it must lead to. An empty title is not compared; -1 and 0 are the values
    // of a character and a face that were not set. A streak of 1 adds nothing to the title, even
    // with a losing count of 4 beside it. The mark needs both enough games and a high enough share
    // of disconnects: 5 of 30 is marked, 10 of 20 and 15 of 100 are not.
    struct Case {
        const char* what;
        std::vector<std::string> pairs;
        std::string title;
        int character, face, bank;
        bool marked;
    } cases[] = {
        {"winning streak 3", {"7", "3", "32", "Ace"}, "Ace ( 3 連勝 )", -1, 0, 0, false},
        {"winning streak 1", {"7", "1", "9", "4", "32", "Ace"}, "Ace", -1, 0, 0, false},
        {"losing streak 2", {"7", "0", "9", "2", "32", "Ace"}, "Ace ( 2 連敗 )", -1, 0, 0, false},
        {"character 98 kept", {"21", "98", "32", "x"}, "x", 98, 0, 0, false},
        {"character 19 refused", {"21", "19"}, "", -1, 0, 0, false},
        {"female character, face -105", {"21", "7", "29", "-105"}, "", 7, 700, 1, false},
        {"face -100 stays", {"21", "3", "29", "-100"}, "", 3, -100, 0, false},
        {"30 games, 5 disconnects", {"2", "30", "6", "5"}, "", -1, 0, 0, true},
        {"20 games, 10 disconnects", {"2", "20", "6", "10"}, "", -1, 0, 0, false},
        {"100 games, 15 disconnects", {"2", "100", "6", "15"}, "", -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        // A key that a case leaves out would otherwise keep its value from the case before, such
        // as character 3 in the disconnect cases.
        f.m_mapRecord["bob"].Reset();
        w.Record("bob", c.pairs);
        const t_UserRecord& r = f.m_mapRecord["bob"];
        if (!c.title.empty()) {
            EXPECT_EQ(Title(1), c.title) << c.what;
        }
        EXPECT_EQ(r.values[21], c.character) << c.what;
        EXPECT_EQ(r.values[29], c.face) << c.what;
        // The voice bank and the mark are kept outside the record, so Reset does not touch them
        // here. Each record has to set them anew: bank 1 of character 7 must fall back to 0 for
        // character 3.
        EXPECT_EQ(f.m_mapVoiceBank["bob"], c.bank) << c.what;
        EXPECT_EQ(f.m_mapMedal["bob"].marked, c.marked) << c.what;
    }
    // The mark follows the medal list through later lists and records, once.
    w.Medals("bob", {"3", "4"});
    w.Record("bob", {"2", "30", "6", "5"});
    w.Record("bob", {"2", "30", "6", "5"});
    w.Medals("bob", {"5"});
    // The mark is the entry 9010 at the end of the list, and count includes it. Two equal records
    // add it once, and the new list {5} still ends with it.
    EXPECT_EQ(f.m_mapMedal["bob"].ids, (std::vector<int>{5, 9010}));
    EXPECT_EQ(f.m_mapMedal["bob"].count, 2);
}

TEST_F(PlayerInfo, MedalPagesFourAtATime) {
    List();
    w.PlayOut();
    w.Medals("bob", {"1", "2", "3", "4", "5", "6"});
    // The record is sent after the medals each time, the order in which the two are queried, and
    // the slots are read after it.
    w.Record("bob", {"32", "Bob"});
    t_StatusMenu& p = f.m_StatusMenu[1];
    auto shown = [&] {
        std::vector<int> ids;
        // An id of 0 is an empty slot, so the result holds just the medals on the current page.
        for (const MedalSlot& s : p.m_MedalAnim)
            if (s.nID) ids.push_back(s.nID);
        return ids;
    };
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(p.m_bNextHidden);
    EXPECT_TRUE(p.m_pNext->IsActive());
    w.Notify(66, GLN_LBUTTONUP);  // forward on the right panel
    EXPECT_EQ(shown(), (std::vector<int>{5, 6}));
    EXPECT_TRUE(p.m_bNextHidden);
    EXPECT_FALSE(p.m_bPrevHidden);
    // Notify posts straight to the frame, so the handler runs although the arrow is hidden by now;
    // the handler itself has to stop at the last page.
    w.Notify(66, GLN_LBUTTONUP);
    EXPECT_EQ(shown(), (std::vector<int>{5, 6})) << "no page past the end";
    // Index 65 is the back arrow of the same panel, 66 the forward one.
    w.Notify(65, GLN_LBUTTONUP);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(p.m_bPrevHidden);
    EXPECT_FALSE(p.m_pPrev->IsActive());
    // Three medals: no forward arrow; none: both arrows hidden and the slots empty.
    w.Medals("bob", {"1", "2", "3"});
    w.Record("bob", {"32", "Bob"});
    EXPECT_TRUE(p.m_bNextHidden);
    w.Medals("bob", {});
    w.Record("bob", {"32", "Bob"});
    EXPECT_TRUE(p.m_bNextHidden && p.m_bPrevHidden);
    EXPECT_EQ(shown(), std::vector<int>{});
}

TEST_F(PlayerInfo, LeavingEmptiesOrKeepsThePanel) {
    List();
    w.PlayOut();
    w.frame->PlayerLeave("cpu", 1);  // replaced by the server: stays, as a computer player
    EXPECT_TRUE(f.m_StatusMenu[2].IsUID("cpu"));
    EXPECT_EQ(f.m_mapPlayerType["cpu"], 2);
    w.frame->PlayerLeave("bob", 0);
    // The panel is free at once, while its closing animation still has to play before the status
    // reads closed.
    EXPECT_FALSE(f.m_StatusMenu[1].IsUID(nullptr));
    EXPECT_EQ(f.m_mapNickname.count("bob"), 0u);
    EXPECT_EQ(f.m_mapMedal.count("bob"), 1u) << "the medals stay";
    w.PlayOut();
    EXPECT_EQ(f.m_StatusMenu[1].m_nStatus, t_StatusMenu::STATUS_CLOSE);
    w.frame->PlayerLeave("nobody", 0);  // unknown: nothing
    // Drops the requests sent so far, so that the next check sees just those of the own player's
    // leave.
    w.TakeRequests();
    w.frame->PlayerLeave("me", 0);
    EXPECT_EQ(w.TakeRequests(), std::vector<std::string>{"118 why ?"});
    // The log lines of the arrivals and the leaves.
    const GLListBox* log = f.m_OptionMenu.m_pLog.get();
    // The last line names the player by nickname, Mei, and not by the uid "me".
    EXPECT_EQ(log->GetLine(log->GetLineCount() - 1)->text, "[系統公告]: Mei 離開。");
}

TEST_F(PlayerInfo, TheSeatAssignmentOrdersTheWindDraw) {
    const char* seats[4] = {"me", "bob", "cpu", "zed"};
    for (int s = 0; s < 4; ++s) f.m_strSeatUID[s] = seats[s];
    f.m_mapVoiceBank["cpu"] = 1;
    // With r = (sum of the dice - 1) mod 4, wind w goes to seat (w + r) mod 4, after r = 1 and r =
    // 3 have changed places. Dice 1, 2, 3 add up to 6, so r = 1 is taken as 3 and wind 0 goes to
    // seat 3, "zed".
    struct Case {
        int dice[3];
        std::vector<std::string> draw;  // who draws wind 0..3
    } cases[] = {
        {{1, 1, 1}, {"cpu", "zed", "me", "bob"}},  // r = 2: wind w by seat (w + 2) mod 4
        {{1, 1, 2}, {"bob", "cpu", "zed", "me"}},  // r = 3 taken as 1: wind 0 by seat 1
        {{1, 2, 3}, {"zed", "me", "bob", "cpu"}},  // r = 1 taken as 3
        {{1, 2, 2}, {"me", "bob", "cpu", "zed"}},  // r = 0
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) f.m_nDiceValues[i] = c.dice[i];
        f.m_Rule.GetWall().assign(20, 5);  // a watcher's list is not emptied before
        // A stale value, so that the reset to 0 shows in every case.
        f.m_nSeatStep = 9;
        f.AssignSeat();
        std::vector<std::string> draw;
        for (const platform::CString& uid : f.m_strWindDraw) draw.push_back(uid.str());
        EXPECT_EQ(draw, c.draw) << c.dice[0] << c.dice[1] << c.dice[2];
        // The 20 old entries must be replaced, not added to: 136 entries, all zero.
        EXPECT_EQ(f.m_Rule.GetWall(), std::vector<int>(136, 0));
        EXPECT_EQ(f.m_nSeatStep, 0);
    }
    EXPECT_TRUE(f.m_fSeatsListed.IsSet());
    EXPECT_TRUE(f.m_fSeatAnime.IsSet());
    // Banks are filed by seat: "cpu" sits at seat 2 and has bank 1, while "zed" at seat 3 has no
    // bank entry and gets 0.
    EXPECT_EQ(f.m_PhraseMenu.m_nSeatBank[2], 1);
    EXPECT_EQ(f.m_PhraseMenu.m_nSeatBank[3], 0);
}

TEST_F(PlayerInfo, BubblesComeDownThreeSecondsLaterOldestFirst) {
    List();
    w.PlayOut();
    auto up = [&](int pos) { return f.m_StatusMenu[pos].m_pBubble->IsActive() != 0; };
    f.StatusPhrase(1, "first");
    w.RunFor(1000);
    f.StatusPhrase(2, "second");
    // Now 2990 ms after the first line and 1990 ms after the second. The checks stay 10 ms off the
    // limit on either side, one step of RunFor.
    w.RunFor(1990);
    EXPECT_TRUE(up(1) && up(2));
    w.RunFor(20);  // 3 s after the first line
    EXPECT_FALSE(up(1));
    EXPECT_TRUE(up(2));
    w.RunFor(3000);
    EXPECT_FALSE(up(2));
    // The same seat twice within 3 s: queued once, down 3 s after the second line.
    f.StatusPhrase(1, "again");
    w.RunFor(2000);
    f.StatusPhrase(1, "and again");
    // The second line moves the deadline: at 4990 ms from "again" the bubble is still up, at 5010
    // ms it is down.
    EXPECT_EQ(f.m_vBubbleQueue, std::vector<int>{1});
    w.RunFor(2990);
    EXPECT_TRUE(up(1));
    w.RunFor(20);
    EXPECT_FALSE(up(1));
    // An emotion on its own queue; a picture replaces the chat bubble.
    f.StatusEmotion(3, 10, "憤怒");
    // List leaves panel 3 without a player, and its emotion bubble shows all the same.
    EXPECT_TRUE(f.m_StatusMenu[3].m_pEmotionBubble->IsActive());
    EXPECT_EQ(f.m_StatusMenu[3].m_pEmotionBubble->GetFrame(), 10);
    f.StatusPhrase(2, "hi");
    f.StatusSFX(2, 4);
    // The chat bubble is down at once, with no time passed since the picture came.
    EXPECT_FALSE(up(2));
    EXPECT_NE(f.m_StatusMenu[2].m_pSFX.get(), nullptr);
    // One wait covers both: the emotion and the picture are each gone after 3 s.
    w.RunFor(3010);
    EXPECT_FALSE(f.m_StatusMenu[3].m_pEmotionBubble->IsActive());
    EXPECT_EQ(f.m_StatusMenu[2].m_pSFX.get(), nullptr);
}
