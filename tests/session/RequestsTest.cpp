// The client's requests: offer switches and action give exactly these bytes, in this order.
#include <functional>

#include "SessionFrameFixture.h"

namespace {

std::string S(int v) { return std::to_string(v); }

// The four copies of this tile have different codes, so the tests can check which copies a request
// names and not just which kind of tile.
const TileCode k1m = MakeTile(0, 1), k2m = MakeTile(0, 2), k1p[4] = {MakeTile(1, 1, 0), MakeTile(1, 1, 1),
                                                                       MakeTile(1, 1, 2), MakeTile(1, 1, 3)};
const TileCode kFlower = MakeTile(SUIT_FLOWER_A, 0), kEast = MakeTile(SUIT_WIND, 0), k9s = MakeTile(2, 9);

// Own seat 0 deals: 14 tiles, a flower among them; seat 3 has just discarded the fourth 1p.
void OwnHand(CMainFrame& f) {
    // The wind tile is dealt last, yet the discard test expects the flower as the hand's last
    // tile, so the rule object keeps its own order and not the dealt one. The helper returns void
    // because ASSERT_TRUE requires it.
    const TileCode hand[14] = {k1m, k2m, MakeTile(0, 3), MakeTile(0, 4), MakeTile(0, 5), MakeTile(0, 6),
                               k1p[0], k1p[1], k1p[2], MakeTile(2, 5, 0), MakeTile(2, 5, 1), MakeTile(2, 7), kFlower,
                               kEast};
    // Seat and dealer are set before the deal because 14 tiles are the dealer's count.
    f.m_Rule.SetMySeat(0);
    f.m_Rule.SetDealer(0);
    f.m_Rule.ResetTable();
    ASSERT_TRUE(f.m_Rule.DealTile(hand, 14));
    // The current seat has to be 3 before the drop, so that the discard is another player's and
    // the own three copies can claim it.
    f.m_Rule.SetCurrentSeat(3);
    ASSERT_TRUE(f.m_Rule.DropTile(k1p[3]));
}

TEST_F(SessionFrameTest, RequestsByOfferAndAction) {
    using Step = std::function<void(CMainFrame&)>;
    struct Case {
        const char* name;
        // `prepare` sets the offer or the table state, and `act` is the player's choice. Without
        // the matching offer, most actions must send nothing.
        Step prepare, act;
        std::vector<std::string> sent;
        // Kept apart from `sent` because the two can differ: a pass with nothing offered sends its
        // 132 but leaves the flag clear.
        bool requestSent;
    } cases[] = {
        {"draw offered", [](CMainFrame& f) { f.m_fMayDraw.Set(); }, [](CMainFrame& f) { f.ActionDraw(); }, {"121"}, true},
        {"draw not offered (Space with nothing offered)", [](CMainFrame&) {}, [](CMainFrame& f) { f.ActionDraw(); },
         {}, false},
        {"discard with both declarations",
         [](CMainFrame& f) {
             // Each declaration is a request of its own and has to go out before the discard, 3
             // ahead of 4.
             f.m_fMustDiscard.Set();
             f.m_fDeclare3.Set();
             f.m_fDeclare4.Set();
             // The drawn tile is known to the rule object and marked in the hand display; with
             // both set, the default discard is that tile.
             f.m_Rule.SetLastDrawn(kEast);
             f.m_ShouPaiCtrl[0].m_nDrawn = 1;  // the own hand shows the drawn tile
         },
         [](CMainFrame& f) { f.ActionDrop(nullptr); }, {"130 3", "130 4", "122 " + S(kEast)}, true},
        {"discard with declaration 4, no drawn tile: the hand's last",
         [](CMainFrame& f) {
             // With no drawn tile to fall back on, the discard is the last tile of the hand as the
             // rule object orders it.
             f.m_fMustDiscard.Set();
             f.m_fDeclare4.Set();
         },
         [](CMainFrame& f) { f.ActionDrop(nullptr); }, {"130 4", "122 " + S(kFlower)}, true},
        {"discard not offered", [](CMainFrame&) {}, [](CMainFrame& f) { f.ActionDrop(nullptr); }, {}, false},
        {"discard picked beyond the hand: still offered",
         [](CMainFrame& f) {
             // Index 20 lies beyond the 14 tiles. Nothing may be sent, and the offer must stay so
             // that the player can choose again.
             f.m_fMustDiscard.Set();
             f.m_SessionRoutes.ChooseDropIndex = [](CMainFrame&, const POINT*) { return 20; };
         },
         [](CMainFrame& f) {
             f.ActionDrop(nullptr);
             EXPECT_TRUE(f.m_fMustDiscard.IsSet());
         },
         {}, false},
        {"flower", [](CMainFrame& f) { f.m_fBuHuaPending.Set(); }, [](CMainFrame& f) { f.ActionBuHua(); },
         {"124 " + S(kFlower)}, true},
        {"chow", [](CMainFrame& f) { f.m_fCanChi.Set(); }, [](CMainFrame& f) { f.ActionChi(k1m, k2m); },
         {"125 " + S(k1m) + " " + S(k2m)}, true},
        {"pung", [](CMainFrame& f) { f.m_fCanPeng.Set(); }, [](CMainFrame& f) { f.ActionPeng(); },
         {"126 " + S(k1p[0]) + " " + S(k1p[1])}, true},
        {"exposed kong", [](CMainFrame& f) { f.m_fCanMingGang.Set(); }, [](CMainFrame& f) { f.ActionMingGang(); },
         {"127 " + S(k1p[0]) + " " + S(k1p[1]) + " " + S(k1p[2])}, true},
        {"pung the hand cannot build: a pass",
         [](CMainFrame& f) {
             // The newest discard is now a tile the hand does not hold, so no pair can be found
             // for it. The claim turns into a pass that names this tile, and the server still gets
             // an answer.
             f.m_fCanPeng.Set();
             f.m_Rule.DropTile(k9s);
         },
         [](CMainFrame& f) { f.ActionPeng(); }, {"132 " + S(k9s)}, true},
        {"concealed kong", [](CMainFrame& f) { f.m_fCanAnGang.Set(); },
         [](CMainFrame& f) { f.ActionAnGang(k1p[0], k1p[1], k1p[2], k1p[3]); },
         {"128 " + S(k1p[0]) + " " + S(k1p[1]) + " " + S(k1p[2]) + " " + S(k1p[3])}, true},
        {"added kong", [](CMainFrame& f) { f.m_fCanBuGang.Set(); }, [](CMainFrame& f) { f.ActionBuGang(k2m); },
         {"129 " + S(k2m)}, true},
        {"win after a check with no fan",
         [](CMainFrame& f) {
             // ActionHu() sends the text prepared here, so the format call has to come first. An
             // empty result gives a dash and 79 zeros.
             f.m_fCanZiMo.Set();
             f.FormatFanCounts(FanResult());
         },
         [](CMainFrame& f) { f.ActionHu(); }, {"131 -" + std::string(79, '0')}, true},
        {"win not offered", [](CMainFrame&) {}, [](CMainFrame& f) { f.ActionHu(); }, {}, false},
        {"pass with nothing offered", [](CMainFrame&) {}, [](CMainFrame& f) { f.ActionPass(); },
         {"132 " + S(k1p[3])}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame = std::make_unique<CMainFrame>();
        frame->SetAutoDelete(false);
        control.Function<void (*)()>("Recorder_Reset")();
        Bind();
        // The hand is dealt before `prepare` runs, because some of the steps change the table
        // further.
        OwnHand(*frame);
        c.prepare(*frame);
        c.act(*frame);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(frame->m_fRequestSent.IsSet(), c.requestSent);
        // Every sender clears every offer.
        if (!c.sent.empty()) {
            EXPECT_TRUE(frame->m_fMayDraw.IsClear() && frame->m_fMustDiscard.IsClear() && frame->m_fCanPeng.IsClear() &&
                        frame->m_fCanHu.IsClear() && frame->m_fCanZiMo.IsClear());
        }
    }
}

TEST_F(SessionFrameTest, FanCountTextRunsTheCountsTogether) {
    // Counts are written without separators: a dash, "2", 77 zeros and "12" make 1 + 1 + 77 + 2 =
    // 81 characters. A two-digit count thus makes the text longer than one digit per item.
    FanResult r;
    r[1] = 2;
    r[79] = 12;
    frame->FormatFanCounts(r);
    EXPECT_EQ(std::string(frame->m_szFanCounts), "-2" + std::string(77, '0') + "12");
    EXPECT_EQ(std::strlen(frame->m_szFanCounts), 81u);
}

TEST_F(SessionFrameTest, KeepAliveAndNoSessionAtAll) {
    frame->SendKeepAlive();  // no binding yet: dropped with a line
    EXPECT_EQ(logged.size(), 1u);
    Bind();
    frame->SendKeepAlive();
    // One 141 is expected after two calls: the one made before the binding was dropped and is not
    // sent later.
    EXPECT_EQ(Sent(), std::vector<std::string>{"141"});
}

}  // namespace
