// The server-message dispatch: what each message hands on, the gate on the player type,
// hostile messages that must change nothing, and the voice-phrase flood control.
#include <algorithm>
#include <sstream>

#include "SessionFrameFixture.h"

namespace {

// Replaces the frame's outgoing routes with recorders, so a test sends a message text and reads in
// `calls` what was handed on. Tests change `muted` and the frame's flags to steer the dispatch.
class DispatchTest : public SessionFrameTest {
protected:
    DispatchTest() {
        Bind();
        // Each recorded route adds one line to `calls`: its label, then its arguments. An array
        // appears as its first element only, so "[4..]" stands for an array starting with 4 and
        // "[]" for an empty one.
        SessionRoutes& r = frame->m_SessionRoutes;
        Record(r.DropTile, "DropTile");
        Record(r.DrawTile, "DrawTile");
        Record(r.CurrentSeat, "CurrentSeat");
        Record(r.HuPai, "HuPai");
        Record(r.HeJu, "HeJu");
        Record(r.AnGang, "AnGang");
        Record(r.ChiPai, "ChiPai");
        Record(r.TingPai, "TingPai");
        Record(r.MenQian, "MenQian");
        Record(r.HuaPai, "HuaPai");
        Record(r.ShouNei, "ShouNei");
        Record(r.DealTile, "DealTile");
        Record(r.StoreDice, "StoreDice");
        Record(r.PlayerList, "PlayerList");
        Record(r.UserRecord, "UserRecord");
        Record(r.UserMedal, "UserMedal");
        Record(r.RestoreTable, "RestoreTable");
        Record(r.AssignSeat, "AssignSeat");
        Record(r.FillStatus, "FillStatus");
        Record(r.StatusEmotion, "StatusEmotion");
        Record(r.Bonus, "Bonus");
        // This label and the two after it differ from their route names; the tests filter `calls`
        // by the prefixes "Line", "Phrase" and "Bubble".
        Record(r.AddMessageLine, "Line");
        Record(r.PlayPhraseSound, "Phrase");
        Record(r.StatusPhrase, "Bubble");
        Record(r.CycleResult, "CycleResult");
        Record(r.ItemList, "ItemList");
        Record(r.ConfirmItem, "ConfirmItem");
        // Only u1 and u2 have nicknames. Null for another id means that the player is not at the
        // table, which is why "172 u9 hi" yields no line.
        r.NicknameOf = [](CMainFrame&, const char* uid) -> const char* {
            return std::string(uid) == "u1" ? "Nick1" : std::string(uid) == "u2" ? "Nick2" : nullptr;
        };
        r.PlayerTypeOf = [](CMainFrame&, const char*) { return 0; };
        // The lambda reads the member through `this` at each call, so a test can mute a player
        // after the fixture is built.
        r.IsMuted = [this](CMainFrame&, const char* uid) { return muted == uid; };
        // Code 5 has a wave name of its own, so that a test can tell whether the phrase code
        // arrived unchanged.
        r.PhraseWave = [](CMainFrame&, int, int code) -> const char* { return code == 5 ? "v5.wav" : "other.wav"; };
        // Game messages are dropped until this flag is set, so the fixture sets it and the gate's
        // own test clears it again.
        frame->m_fPlayerTypeKnown.Set();
        frame->m_strSeatUID[0] = "u1";
        frame->m_strSeatUID[1] = "u2";
    }
    // Everything of the session and the rules a dropped message must leave as it was.
    std::string Snapshot() {
        // The text serves only for an equality check before and after a message and is not parsed.
        std::ostringstream o;
        CMainFrame& f = *frame;
        o << f.m_PlayerType << f.m_nMySeat << f.m_szChief << f.m_fViewer.IsSet() << f.m_fPlaying.IsSet()
          << f.m_fRemoved.IsSet() << f.m_fLimitOut.IsSet() << f.m_fSeatsListed.IsSet() << f.m_bShowDisconnect
          << f.m_ParaServer.Type << f.m_ParaServer.Di << f.m_ParaServer.Name << f.m_ParaServer.Location;
        for (int s = 0; s < 4; ++s) o << ' ' << f.m_strSeatUID[s].GetString() << f.m_nTableMoney[s] << f.m_nTableScore[s];
        // Fan items are numbered from 1 to 79, so index 0 is left out.
        for (int i = 1; i <= 79; ++i) o << ' ' << f.m_Score[i];
        for (int d : f.m_nDiceValues) o << ' ' << d;
        o << ' ' << f.m_Rule.GetMySeat() << f.m_Rule.GetCurrentSeat() << f.m_Rule.GetDealer() << f.m_Rule.GetDiscards().size()
          << f.m_Rule.GetLastDiscard() << f.m_Rule.IsBuHuaEnd();
        return o.str();
    }
    std::string muted;
};

// Each field brings its own leading space, so the result can follow a message code directly: "198"
// + Repeat("1", 2) gives "198 1 1".
std::string Repeat(const std::string& field, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " " + field;
    return s;
}

TEST_F(DispatchTest, MessagesHandOnTheirCheckedValues) {
    struct Case {
        // Missing trailing fields get defaults instead of a refusal: "196 1" hands on tile 0, "175
        // 6 ..." without its last field hands on -1, and "181 2" hands on its own code 181. "189 4
        // 5 6" has three tiles where four are needed and becomes four zeros. In "195 7 2 100 2 4 8
        // 12" the fourth number announces two tiles, 4 and 8, and 12 follows them as a separate
        // value.
        std::string message;
        // An empty list means that the message is accepted or ignored without a recorded call. It
        // is still no refusal, since the loop also expects an empty `logged`.
        std::vector<std::string> calls;
    } cases[] = {
        {"183 8", {"DropTile 8"}},
        {"181 2", {"CurrentSeat 2 181"}},
        {"181 2 186", {"CurrentSeat 2 186"}},
        {"182", {"DrawTile 0"}},
        {"182 8", {"DrawTile 8"}},
        {"189", {"AnGang 0 0 0 0"}},
        {"189 4 5 6", {"AnGang 0 0 0 0"}},
        {"189 1024 1024 1024 1024", {"AnGang 1024 1024 1024 1024"}},
        {"186 8 12", {"ChiPai 8 12"}},
        {"191 2", {"TingPai 2"}},
        {"196 1 8", {"HuPai 1 8"}},  // self-drawn, with its tile
        {"196 1", {"HuPai 1 0"}},      // on a discard
        {"197", {"HeJu 0 0"}},
        {"197 5 1", {"HeJu 5 1"}},
        {"175 3 1 6 2 1", {"StoreDice 3 [1..] 1"}},
        {"175 6 1 2 3 4 5 6", {"StoreDice 6 [1..] -1"}},
        {"193 0 2 1 8 9 10 2 1024 1024 1024 1024", {"MenQian 0 2 [1..]"}},
        {"194 3 2 512 513", {"HuaPai 3 2 [512..]"}},
        {"192 2 3 4 8 12", {"ShouNei 2 3 [4..]"}},
        {"157 1 1 0 u1 Nick1 u2 Nick2", {"PlayerList 1 1 0 [u1..] 4"}},
        {"164 u1 0", {"UserRecord u1 0 0 [] 0"}},
        {"164 u2 0 2 1 500 21 6", {"UserRecord u2 0 2 [1..] 4"}},
        {"166 u1 0 2 7 8", {"UserMedal u1 0 2 [7..] 2"}},
        {"195 7 2 100 2 4 8 12", {"RestoreTable 7 2 100 2 [4..] 12"}},
        {"198 9" + Repeat("0", 72) + " 1", {"Bonus 9 [0..] 1"}},
        {"200 1 2 3 4 3 4 4 4", {"CycleResult [1..] 8"}},
        {"215 0 3 1 Name 5 1 100", {"ItemList [0..] 7"}},
        {"216 145 0 1", {"ConfirmItem 1"}},
        {"156 2 hello  all", {"Line [系統公告]: hello  all 65280"}},
        {"156 9 nothing", {}},
        {"172 u1 hi there", {"Line [Nick1]: hi there 16777215"}},
        {"172 u9 hi", {}},  // not at the table
        {"160 u1", {}},
        {"150 1 2", {}},
        {"999", {}},
    };
    // One frame takes all the rows in order; only `calls` and `logged` start afresh for each.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        calls.clear();
        logged.clear();
        Message(c.message);
        // Sounds and bubbles are not what this table is about.
        calls.erase(std::remove_if(calls.begin(), calls.end(),
                                   [](const std::string& s) { return s.rfind("Bubble", 0) == 0 || s.rfind("Phrase", 0) == 0; }),
                    calls.end());
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(logged.empty()) << (logged.empty() ? "" : logged.front());
    }
}

TEST_F(DispatchTest, GameMessagesWaitForThePlayerType) {
    // The fixture opened the gate, so it has to be closed before these messages.
    frame->m_fPlayerTypeKnown.Clear();
    Message("183 8");
    Message("181 1");
    Message("174 1 2 2 0 3 0");  // not gated
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(frame->m_Rule.GetDealer(), 2);
    // This message settles the player type and opens the gate. The "183 8" sent earlier is lost,
    // not queued: after the second one exactly one DropTile is on record.
    Message("162 1");
    EXPECT_TRUE(frame->m_fViewer.IsSet());
    Message("183 8");
    EXPECT_EQ(calls, std::vector<std::string>{"DropTile 8"});
    frame->m_fViewer.Clear();
    Message("162 0");
    EXPECT_TRUE(frame->m_fViewer.IsClear());  // a gamer leaves it as it was
}

// Each of these is refused with one logged line and changes nothing.
TEST_F(DispatchTest, HostileMessagesChangeNothing) {
    const std::string fields300 = Repeat("1", 300);
    // The cases break one rule or another: values out of range ("181 9" names a seat beyond 0 to
    // 3), announced counts that the fields do not match ("193 0 2 1 8 9 10" promises two sets and
    // brings one), and fields that are not whole numbers ("204 0 0 12x"). The three values of
    // 1000000000 in message 157 add up to more than a signed 32-bit int holds, so counts have to
    // be bounded before they are summed.
    const std::string cases[] = {
        "181 9", "181 -1", "183 4096", "183 0", "184 2", "185 8", "186 8", "188 8 12 900",
        "189 4 5 6 600",
        "195 0 0 0 85", ("195 0 0 0 2 4"),
        "193 0 5 1 8 9 10 1 8 9 10 1 8 9 10 1 8 9 10 1 8 9 10",
        "193 0 1 7 8 9 10", "193 0 2 1 8 9 10", "193 9 0",
        "175 3 0 0 0", "175 7 1 1 1 1 1 1 1", "175 3 1 1",
        "157 5 0 0 u1 n1", "157 -1 0 0", "157 1000000000 1000000000 1000000000",
        "164 u1 0 10 1 2", "164 u1", "166 u1 0 9 1", "166 u1 0 -1",
        "194 0 3 512", "194 0 2 4 8", "194 0 9 512 513 514 515 516 517 518 519 576",
        "192 0 15 4 8 12 16 20 24 28 32 36 40 44 48 52 56 60", "192 0 2 4",
        "180 4 8 12 16 20 24 28 32 36 40 44 48 52 56 60", "180", "180 4 9999",
        "176 u1 u2 u3 u4 u5", "176 u1 u2", "177 u1 u2 u3",
        "174 1 2 3", "174 1 9 0 0 0 0", "149 1 2 3", "173 1 2 3", "198 1 2 3", "199 1 2 3 4",
        "200 1 2 3", "214 1 2", "216 146 0 1", "216 145 1 1", "215 0 3 2 a 1 1 1", "158 u3 n3 7", "162 3",
        "202 9 1", "203 4 0", "204 7 0 5", "204 0 0 12x", "205 0 abc", "206 u1 9", "206 u1 x",
        "220 7 1 text", "220 0 99 text", "220 x 1", "220", "163", "154 7 0 0 0", "154 0 0 9 0",
        "210 nan", "210 1e300",
        "172 ",
    };
    for (const std::string& message : cases) {
        SCOPED_TRACE(message);
        calls.clear();
        logged.clear();
        // The snapshot is taken anew for each message, so a change is reported under the message
        // that made it.
        const std::string before = Snapshot();
        Message(message);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(calls.empty()) << (calls.empty() ? "" : calls.front());
        EXPECT_EQ(logged.size(), 1u);
    }
    // Broken as a whole: the same, before any branch is chosen.
    const std::string tooMany = "198" + fields300;
    // A single field of 1500 digits: it has to be refused for its length, not for its number of
    // fields.
    const std::string longer(1500, '7');
    // The text would be a valid message; what makes it broken is that the length passed below
    // stops before the NUL.
    const std::string noNul = "183 42";
    // Pointer and length are kept apart to express cases a string cannot, such as null with a
    // length of 5. The pointers refer to the named strings above, which must therefore outlive
    // this table.
    struct Raw {
        const char* name;
        const char* data;
        int length;
    } raws[] = {{"257 fields", tooMany.c_str(), static_cast<int>(tooMany.size() + 1)},
                {"no NUL", noNul.c_str(), static_cast<int>(noNul.size())},
                {"longer than the buffer", longer.c_str(), static_cast<int>(longer.size() + 1)},
                {"empty", "", 0},
                {"null", nullptr, 5}};
    for (const Raw& raw : raws) {
        SCOPED_TRACE(raw.name);
        logged.clear();
        const std::string before = Snapshot();
        frame->SessionEvent(raw.data, raw.length);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(logged.size(), 1u);
    }
    // A refused message is not answered either: nothing has gone to the server during the whole
    // test.
    EXPECT_TRUE(Sent().empty());
}

// Third phrase within one-second gaps: no sound, one red notice; silent for ten seconds and
// within a second after them (the bubble still shows); then sound again. Ticks near the wrap
// of the 32-bit counter.
TEST_F(DispatchTest, PhraseFloodControl) {
    // 0xFFFFF000 lies 4096 below the wrap, so adding 5000 puts the clock at 904. Unsigned
    // subtraction still gives a gap of 5000 ms, whereas comparing the two ticks by size would put
    // the last phrase in the future.
    frame->m_PhraseGuard[1] = {0xFFFFF000u, 0};
    h.clock.Set(0xFFFFF000u + 5000);
    struct Step {
        // Each advance counts from the step before, so the phrases fall at 0, 500, 1000, 1900,
        // 6900, 9900, 11400 and 12900 ms. The third starts the ten-second silence, which lasts
        // until 11000. The one at 11400 is still within the second after it and stays silent, and
        // the one at 12900 sounds again.
        DWORD advance;
        bool sound, notice;
    } steps[] = {{0, true, false},   {500, true, false},  {500, false, true}, {900, false, false},
                 {5000, false, false}, {3000, false, false}, {1500, false, false}, {1500, true, false}};
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        SCOPED_TRACE(i);
        h.clock.Advance(steps[i].advance);
        calls.clear();
        Message("204 1 0 5");
        // The sound is recorded with the seat's position from PosOf(1), not with seat number 1
        // itself.
        const bool sound = std::count(calls.begin(), calls.end(), "Phrase " + std::to_string(frame->PosOf(1)) + " v5.wav");
        const bool notice = std::any_of(calls.begin(), calls.end(), [](const std::string& s) { return s.rfind("Line", 0) == 0; });
        EXPECT_EQ(sound, steps[i].sound);
        EXPECT_EQ(notice, steps[i].notice);
        // Each step must show exactly one bubble, the silent ones included.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& s) { return s.rfind("Bubble", 0) == 0; }), 1);
    }
    // u2 sits in seat 1, the sender of "204 1 0 5". Flood control alone would still show the
    // bubble, so its absence proves that the mute is what applied.
    muted = "u2";
    calls.clear();
    Message("204 1 0 5");  // a muted seat: nothing at all
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatchTest, TableMessagesSetTheSessionState) {
    int waits = 0;
    frame->m_SessionRoutes.OpenWaitMenu = [&](CMainFrame&) { ++waits; };
    frame->m_PlayerType = TEVOPlayer::GAMER;
    frame->m_fServerSession.Set();  // the owner: its own settings restated, no wait for consent
    Message("149 1 3 10 2 100 20 5 1 9 TableName 豪賭區一廳 0 4");
    EXPECT_EQ(waits, 0);
    frame->m_fServerSession.Clear();  // a joiner waits for the owner
    Message("149 1 3 10 2 100 20 5 1 9 TableName 豪賭區一廳 0 4");
    EXPECT_EQ(waits, 1);
    // Fields are taken by position: the first 1 is Type, the sixth value 20 is Time, the ninth
    // value 9 is Score and the last value 4 is Rate.
    EXPECT_EQ(frame->m_ParaServer.Type, 1);
    EXPECT_EQ(frame->m_ParaServer.Time, 20);
    EXPECT_EQ(frame->m_ParaServer.Score, 9);
    EXPECT_EQ(frame->m_ParaServer.Rate, 4);
    EXPECT_STREQ(frame->m_ParaServer.Location, "豪賭區一廳");
    EXPECT_TRUE(frame->m_Rule.GetDrawKeepsDealer());

    std::vector<std::string> music;
    frame->m_SessionRoutes.PlayBGM = [&](CMainFrame&, const char* w) { music.push_back(w); };
    Message("174 1 2 3 0 2 1");
    EXPECT_EQ(music, std::vector<std::string>{"sound\\bgm01.wav"});
    EXPECT_TRUE(frame->m_Rule.IsNewCycle());

    Message("163 u2");
    Message("177 u1 u2 u3 u4");
    EXPECT_STREQ(frame->m_szChief, "u2");
    EXPECT_TRUE(frame->m_fSeatsListed.IsSet());
    // `calls` was not cleared in this test, so four is the total: one status for each of the four
    // seats listed by message 177.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& s) { return s.rfind("FillStatus", 0) == 0; }), 4);

    Message("169 you are out");
    Message("209 1 玩家金幣不足");
    // Both closing messages are acknowledged with 144 and their own code, in order of arrival.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"144 169", "144 209"}));
    // Zero keeps OnServerDisconnect() from showing its box, since the server has already given a
    // reason.
    EXPECT_EQ(frame->m_bShowDisconnect, 0);
    EXPECT_TRUE(frame->m_fRemoved.IsSet());
    EXPECT_TRUE(frame->m_fQuanOverExit.IsClear());  // reason 1
    EXPECT_EQ(calls.back(), "Line [系統公告]: 本桌遊戲結束(玩家金幣不足) " + std::to_string(0x0FF2F5));

    // Four money values come first, then four scores. Seat 2 has money 0 and score 9, and that 9
    // must not be stored.
    Message("199 100 -50 0 0 3 -3 9 0");
    EXPECT_EQ(frame->m_nTableMoney[0], 100);
    EXPECT_EQ(frame->m_nTableScore[0], 3);
    EXPECT_EQ(frame->m_nTableScore[2], 0);  // money 0: the seat is left alone
    EXPECT_EQ(frame->m_nTableScore[3], 0);
}

TEST_F(DispatchTest, LimitOutOfTheOwnPlayerStopsTheLog) {
    // The client knows its own player by this name, so message 168 for u1 concerns itself and the
    // one for u2 does not.
    std::snprintf(frame->m_szUserName, sizeof frame->m_szUserName, "%s", "u1");
    Message("168 u2 no money");
    // The "%d" has to come out unchanged in the line, which shows that server text is not used as
    // a format string.
    Message("168 u1 too %d poor");
    // A valid announcement that would normally add a line; it leaves none once the own player is
    // out.
    Message("156 1 after");
    EXPECT_EQ(calls, (std::vector<std::string>{"Line [系統公告]: Nick2因 no money 無法進行遊戲，請離開本桌。 " + std::to_string(0x0FF2F5),
                                               "Line [系統公告]: Nick1因 too %d poor 無法進行遊戲，請離開本桌。 " + std::to_string(0x0FF2F5)}));
    EXPECT_TRUE(frame->m_fLimitOut.IsSet());
}

}  // namespace

namespace {

// Every route is bound: a method renamed or given other parameters by its subsystem would
// leave its slot empty without a build error.
TEST_F(SessionFrameTest, EveryRouteIsBound) {
    // This uses the plain fixture because the DispatchTest constructor overwrites many slots. The
    // names are collected so that one failure lists all the unbound routes.
    std::string names;
    for (const auto& n : frame->m_vUnboundRoutes) names += " " + n;
    EXPECT_TRUE(frame->m_vUnboundRoutes.empty()) << "not bound:" << names;
}

}  // namespace
