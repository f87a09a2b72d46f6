// Requests from outside that the table refuses: each one changes nothing, is logged, and the
// table plays on. A player who leaves in the middle of a hand is replaced.
#include "TableTestSupport.h"

namespace {

using namespace tabletest;

// Seat 0 (the human dealer) holds a hand that is not complete and no flower; every other
// seat gets plain tiles.
void StartJunkHand(HumanTable& t) {
    TileNotation& n = t.n;
    std::vector<TileCode> front = n("159m 159p 159s ESWN C");
    const std::vector<TileCode> fourteenth = n("F");
    std::vector<TileCode> used = front;
    used.push_back(fourteenth[0]);
    std::vector<TileCode> others;
    for (TileCode tile : table::Wall::AllTiles())
        if (!IsFlower(tile) && std::find(used.begin(), used.end(), tile) == used.end()) others.push_back(tile);
    // A fixed scramble, so that the other hands are ordinary.
    for (size_t i = 0; i < others.size(); ++i) std::swap(others[i], others[(i * 37 + 11) % others.size()]);
    front.insert(front.end(), others.begin(), others.begin() + 39);
    front.push_back(fourteenth[0]);
    t.Start(front);
}

struct HostileCase {
    const char* name;
    std::string text;
    const char* why;  // part of the logged line
};

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class HostileRequests : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileRequests, RefusedLoggedAndTheTableGoesOn) {
    HumanTable t(1);
    StartJunkHand(t);
    const std::vector<TileCode> handBefore = t.engine->Tiles(0).hand;
    ASSERT_EQ(handBefore.size(), 14u);
    const size_t sentBefore = t.Got(0).size();

    t.Say(0, GetParam().text);
    EXPECT_EQ(t.engine->Refusals(), 1);
    EXPECT_TRUE(t.out.Logged(GetParam().why)) << t.out.log.back();
    EXPECT_EQ(t.engine->Tiles(0).hand, handBefore);
    EXPECT_EQ(t.Got(0).size(), sentBefore) << "nothing was sent for it";

    // The seat still plays: a legal discard goes out, then the computer takes over.
    t.Say(0, HumanTable::Tiles(122, {handBefore.back()}));
    EXPECT_EQ(t.Got(0)[sentBefore], HumanTable::Tiles(183, {handBefore.back()}));
    t.Say(0, "136");
    EXPECT_TRUE(RunUntil(*t.engine, t.now, [&] { return t.engine->GamesPlayed() == 1; }));
}

const TileCode kNotHeld = MakeTile(0, 2);
const TileCode kAFlower = MakeTile(SUIT_FLOWER_A, 0);

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileRequests,
    ::testing::Values(
        HostileCase{"NoCode", "abc", "no request code"},
        HostileCase{"UnknownCode", "999", "unknown request"},
        HostileCase{"TooManyFields", "122" + Repeat(" 1", 300), "too many fields"},
        HostileCase{"DiscardWithoutTile", "122", "does not hold"},
        HostileCase{"DiscardNotANumber", "122 x", "does not hold"},
        HostileCase{"DiscardNotHeld", "122 " + std::to_string(kNotHeld), "does not hold"},
        HostileCase{"DiscardBadCode", "122 4096", "does not hold"},
        HostileCase{"DrawWhenHolding14", "121", "not possible now"},
        HostileCase{"ClaimOnOwnTurn", "126 " + std::to_string(kNotHeld) + " " + std::to_string(kNotHeld),
                    "not possible now"},
        HostileCase{"WinTheChecksRefuse", "131 -" + std::string(79, '0'), "self-drawn win the checks refuse"},
        HostileCase{"ConcealedKongNotHeld", "128 8 9 10 11", "does not hold"},
        HostileCase{"AddedKongWithoutPung", "129 " + std::to_string(MakeTile(0, 1)), "does not hold"},
        HostileCase{"FlowerNotHeld", "124 " + std::to_string(kAFlower), "does not hold"},
        HostileCase{"BadDeclaration", "130 9", "does not hold"},
        HostileCase{"ChatTooLong", "118 " + std::string(250, 'x'), "chat line"},
        HostileCase{"ChatControlByte", "118 a\x01z", "chat line"},
        HostileCase{"EmotionIndex", "219 99 hi", "emotion"},
        HostileCase{"Tone", "140 7", "tone"},
        HostileCase{"SettingsDuringTheGame", "105 0 1 30 1 100 15 20 1 1 kova 1", "may not set them now"},
        HostileCase{"JoinTwice", "107 0 again", "joined already"},
        HostileCase{"BadRecordQuery", "112 u0 x", "bad record query"},
        HostileCase{"KickOutNobody", "111 nobody", "kick-out"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a player says goes to everyone: ten lines at once, then two a second.
TEST(HostileRequests, TalkingTooFastIsRefused) {
    HumanTable t(1);
    for (int i = 0; i < 12; ++i) t.engine->Request(HumanTable::Conn(0), "118 hello", t.now);
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_CHAT).size(), 10u);
    EXPECT_EQ(t.engine->Refusals(), 2);
    t.now += 1000;
    t.engine->Request(HumanTable::Conn(0), "204 0 1", t.now);  // not a request: refused as such
    t.engine->Request(HumanTable::Conn(0), "138 5", t.now);
    t.engine->Request(HumanTable::Conn(0), "118 again", t.now);
    t.engine->Request(HumanTable::Conn(0), "118 and again", t.now);
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_PHRASE).size(), 1u);
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_CHAT).size(), 11u);
    EXPECT_TRUE(t.out.Logged("talking too fast"));
}

TEST(HostileRequests, WrongFanCountsAreLoggedAndTheServersCountsUsed) {
    HumanTable t(2);
    TileNotation& n = t.n;
    const TileCode discard = n.One("5p");
    std::vector<TileCode> seat0 = n("123s 456s 789s ESW");
    seat0.push_back(discard);
    std::vector<TileCode> front = seat0;
    for (const char* hand : {"123m 456m 789m 123p 5p", "222m 333m 444m 66p CF", "777p 888p 99p BB 11s N"}) {
        const std::vector<TileCode> h = n(hand);
        front.insert(front.end(), h.begin(), h.end());
    }
    front.push_back(n.One("N"));
    t.Start(front);
    t.Say(0, HumanTable::Tiles(122, {discard}));
    const std::string honest = t.WinRequest(1);
    t.Say(1, "131 -9" + std::string(78, '0'));
    EXPECT_TRUE(t.out.Logged("fan counts of seat 1 differ"));
    EXPECT_TRUE(t.out.Logged(honest.substr(4)));
    const std::vector<std::string> wins = t.out.Of(HumanTable::Conn(0), table::SC_HUPAI);
    EXPECT_EQ(wins, std::vector<std::string>{"196 1"});
}

// Watchers join as long as the player list every client gets still fits one message.
TEST(Watchers, AsManyAsThePlayerListCarries) {
    HumanTable t(1);
    const std::string longName(28, 'x');
    int conn = 100, accepted = 0;
    for (;; ++conn) {
        const std::string uid = "w" + std::to_string(conn) + longName;
        ASSERT_EQ(t.engine->Hello(conn, uid, uid, "JoinSession", ++t.now).refusal, 0);
        t.engine->Request(conn, "107 0 x", ++t.now);
        if (!t.out.Of(conn, table::SC_KICKOUT).empty()) break;
        ASSERT_EQ(t.out.Of(conn, table::SC_PLAYERTYPE), std::vector<std::string>{"162 1"});
        ASSERT_LT(t.out.Of(conn, table::SC_PLAYERLIST).at(0).size(), 1024u);
        ++accepted;
    }
    EXPECT_GE(accepted, 10);
    t.Tick(3001);
    EXPECT_NE(std::find(t.out.closed.begin(), t.out.closed.end(), conn), t.out.closed.end()) << "the one refused is let go";
}

TEST(LeavingMidHand, ReplacedByTheComputerAndTheGameGoesOn) {
    HumanTable t(1);
    StartJunkHand(t);
    const int watcher = 9;
    t.engine->Hello(watcher, "w", "watcher", "JoinSession", ++t.now);
    t.engine->Request(watcher, "107 0 x", ++t.now);
    ASSERT_EQ(t.out.Of(watcher, table::SC_PLAYERTYPE), std::vector<std::string>{"162 1"});
    EXPECT_FALSE(t.out.Of(watcher, table::SC_TABLETILE).empty()) << "a watcher joining a running hand gets it restored";

    t.engine->Disconnected(HumanTable::Conn(0), ++t.now);
    EXPECT_EQ(t.out.Of(watcher, table::SC_PLAYERLEAVE), std::vector<std::string>{"159 u0 1"});
    EXPECT_TRUE(RunUntil(*t.engine, t.now, [&] { return t.engine->GamesPlayed() == 1; }));
    EXPECT_EQ(t.engine->SeatUid(0), "u0") << "the seat keeps the player until the game ends";
    EXPECT_FALSE(t.out.Of(watcher, table::SC_ENDGAME).empty());
}

}  // namespace
