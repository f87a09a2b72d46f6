// What the table does around the game: seat events echoed, records and medals from the
// players file, the item shop, a table whose owner accepts each player, the command line.
#include <sstream>

#include "TableTestSupport.h"
#include "table_server/Options.h"

namespace {

using namespace tabletest;

std::vector<TileCode> PlainDeal(TileNotation& n) {
    std::vector<TileCode> front;
    for (const char* hand : {"123s 456s 789s ESW C", "123m 456m 789m 11p F", "456p 789p 22s 33s 99m B",
                             "111p 222p 333p 99s NW"}) {
        const std::vector<TileCode> h = n(hand);
        front.insert(front.end(), h.begin(), h.end());
    }
    front.push_back(n.One("N"));
    return front;
}

TEST(SeatEvents, EchoedToTheTable) {
    HumanTable t(1);
    t.Start(PlainDeal(t.n));
    const struct {
        const char* request;
        const char* echo;
    } cases[] = {
        {"118 hi there", "172 u0 hi there"}, {"138 70", "204 0 0 70"},   {"139 3", "205 0 3"},
        {"140 2", "206 u0 2"},               {"219 4 so happy", "220 0 4 so happy"},
        {"137", "203 0 1"},                  {"137", "203 0 0"},
        {"137", ""},  // one pause per round wind
    };
    for (const auto& c : cases) {
        const size_t before = t.Got(0).size();
        t.Say(0, c.request);
        if (c.echo[0] == 0) {
            EXPECT_EQ(t.Got(0).size(), before) << c.request;
            continue;
        }
        ASSERT_EQ(t.Got(0).size(), before + 1) << c.request;
        EXPECT_EQ(t.Got(0).back(), c.echo);
    }
    // Automatic play: the computer plays the seat at once; switched off at the hand's end.
    t.Say(0, "136");
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_AUTO), std::vector<std::string>{"202 0 1"});
    EXPECT_FALSE(t.out.Of(HumanTable::Conn(0), table::SC_DROPTILE).empty()) << "the seat's discard was made";
    ASSERT_TRUE(RunUntil(*t.engine, t.now, [&] { return t.engine->HandsPlayed() == 1; }));
    t.Say(0, "136");
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_AUTO), (std::vector<std::string>{"202 0 1", "202 0 0"}));
}

// Automatic play ends with the game, as the client's SC_STARTGAME switches it off: in the next
// game the seat's turn waits for its player again (the computer and the client played it both).
TEST(SeatEvents, AutomaticPlayEndsWithTheGame) {
    HumanTable t(1, ComputerTable(1, 0), 2);
    t.Start(PlainDeal(t.n));
    t.Say(0, "136");
    ASSERT_TRUE(RunUntil(*t.engine, t.now, [&] { return t.engine->GamesPlayed() == 1; }, 5000000));
    const auto& got = t.Got(0);
    const size_t gameOver = got.size();
    ASSERT_TRUE(RunUntil(*t.engine, t.now, [&] {
        return std::find(got.begin() + long(gameOver), got.end(), "181 0") != got.end();
    }));
    t.Tick(static_cast<int>(t.config.TurnMs()) / 2);
    const auto turn = std::find(got.begin() + long(gameOver), got.end(), "181 0");
    EXPECT_TRUE(std::none_of(turn, got.end(), [](const std::string& m) { return m.rfind("182 ", 0) == 0; }))
        << "the seat drew without its player";
    EXPECT_FALSE(t.out.Logged("turn timed out: seat 0"));
}

// A human whose time runs out gets the discard the turn needs and nothing it did not ask for:
// here the computer player would declare the ready hand the discard leaves.
TEST(TimeLimit, PlaysOnlyTheDiscard) {
    HumanTable t(1);
    TileNotation& n = t.n;
    std::vector<TileCode> front = n("123m 456m 789m 11p 45p E");
    for (const char* hand : {"111s 222s 333s 44s WW", "555s 666s 777s 88s SS", "999s 99p 888p 777p NN"}) {
        const std::vector<TileCode> h = n(hand);
        front.insert(front.end(), h.begin(), h.end());
    }
    front.push_back(n.One("E"));
    t.Start(front);
    ASSERT_TRUE(t.out.Of(HumanTable::Conn(0), table::SC_DROPTILE).empty());
    t.Tick(static_cast<int>(t.config.TurnMs()) + 1);
    // The seat's own discard is the first; a ready hand of its own would be announced before it.
    const std::vector<std::string>& got = t.Got(0);
    const auto discard = std::find_if(got.begin(), got.end(), [](const std::string& m) { return m.rfind("183 ", 0) == 0; });
    ASSERT_NE(discard, got.end());
    EXPECT_TRUE(std::none_of(got.begin(), discard, [](const std::string& m) { return m.rfind("191 ", 0) == 0; }));
    EXPECT_TRUE(t.out.Logged("turn timed out: seat 0"));
}

TEST(Records, FromThePlayersFileAndDefaults) {
    table::TableConfig config = ComputerTable(1, 0);
    std::string error;
    ASSERT_TRUE(table::ReadPlayers("# uid nickname money character guild medals\nu0 阿明 5000 7 3 9001 9002\n",
                                   config.players, error))
        << error;
    HumanTable t(1, config);
    const std::string list = t.out.Of(HumanTable::Conn(0), table::SC_PLAYERLIST).at(0);
    EXPECT_NE(list.find("u0 阿明"), std::string::npos) << "the file's nickname is the table's";
    const struct {
        const char* query;
        const char* answer;
    } cases[] = {
        {"112 u0 5 1 21 23 29 22", "164 u0 0 5 1 5000 21 7 23 3 29 700 22 阿明"},
        {"114 u0", "166 u0 0 2 9001 9002"},
        {"112 cpu-1 2 1 21", "164 cpu-1 0 2 1 100000 21 -1"},
        {"112 nobody 1 1", "164 nobody 1"},
        {"114 nobody", "166 nobody 1"},
    };
    for (const auto& c : cases) {
        t.Say(0, c.query);
        EXPECT_EQ(t.Got(0).back(), c.answer) << c.query;
    }
}

TEST(ItemShop, OfferPurchaseAndLimit) {
    table::TableConfig config = ComputerTable(1, 0);
    config.items = {{"gem", 7, 2, 100}};
    config.itemLimit = 1;
    HumanTable t(1, config);
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_ITEMLIST), std::vector<std::string>{"215 0 1 1 gem 7 2 100"});
    t.Start(PlainDeal(t.n));  // its 120 waits for the offer's end
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_BUHUAEND).size(), 0u);
    t.Say(0, "145 7");
    t.Say(0, "146");
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_CONFIRM), std::vector<std::string>{"216 145 0 1"});
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_UPDATETOKEN).back(), "218 1");
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_SHOWTOKEN).back().substr(0, 16), "214 u0 7 2 100 0");
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_SELECTTOKENEND).size(), 1u);
    t.Say(0, "120");
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_BUHUAEND).size(), 1u) << "the hand goes on";
    t.Say(0, "112 u0 1 1");
    EXPECT_EQ(t.Got(0).back(), "164 u0 0 1 1 99900");
    t.Say(0, "145 7");  // outside the offer
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_CONFIRM).back(), "216 145 0 0");
}

TEST(OwnersConsent, AJoinerSitsOnceAccepted) {
    table::TableConfig config = ComputerTable(1, 0);
    config.params.type = 1;
    HumanTable t(2, config);
    t.Tick(10);
    EXPECT_TRUE(t.out.Of(HumanTable::Conn(0), table::SC_STARTGAME).empty()) << "u1 waits for the owner";
    EXPECT_EQ(t.out.Of(HumanTable::Conn(0), table::SC_PLAYERJOIN), std::vector<std::string>{"158 u1 n1 0"});
    t.Say(1, "103 u0");  // only the owner answers
    EXPECT_EQ(t.engine->Refusals(), 1);
    t.Say(0, "103 u1");
    EXPECT_EQ(t.out.Of(HumanTable::Conn(1), table::SC_ACCEPT).size(), 1u);
    t.Tick(10);
    EXPECT_FALSE(t.out.Of(HumanTable::Conn(0), table::SC_STARTGAME).empty());
}

TEST(CommandLine, OptionsAndTheirErrors) {
    const struct {
        std::vector<std::string> args;
        const char* error;  // empty: accepted
    } cases[] = {
        {{"--port", "0", "--computers", "3", "--games", "2", "--seed", "9", "--di", "2"}, ""},
        {{"--help"}, ""},
        {{"--computers", "5"}, "--computers wants a number from 0 to 4"},
        {{"--di", "10", "--tai", "5"}, "--di must not be above --tai"},
        {{"--players", "/nonexistent/players"}, "cannot read"},
        {{"--players", "/tmp"}, "cannot read"},  // a folder
        {{"--name", "two words"}, "without blanks"},
        {{"--port"}, "missing value"},
        {{"--bogus", "1"}, "unknown option"},
        {{"--rise-stake", "9", "--rise-after", "99"}, ""},
        {{"--rise-stake", "2.5"}, "--rise-stake wants 1.5 or a whole number from 2 to 9"},
        {{"--rise-stake", "1"}, "--rise-stake wants"},
        {{"--rise-stake", "10"}, "--rise-stake wants"},
        {{"--rise-after", "0"}, "--rise-after wants a number from 1 to 99"},
    };
    for (const auto& c : cases) {
        table::Options o;
        std::string error;
        const bool ok = table::ParseOptions(c.args, o, error);
        EXPECT_EQ(ok, c.error[0] == 0) << c.args[0] << ": " << error;
        if (!ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    table::Options o;
    std::string error;
    ASSERT_TRUE(table::ParseOptions({"--port", "0", "--computers", "3", "--di", "2"}, o, error));
    EXPECT_EQ(o.port, 0);
    EXPECT_EQ(o.config.computers, 3);
    EXPECT_TRUE(o.config.startAtOnce);
    EXPECT_EQ(o.config.params.di, 2);
    EXPECT_EQ(o.config.riseTenths, 0) << "the stake is never raised unless asked";
    ASSERT_TRUE(table::ParseOptions({"--rise-stake", "1.5", "--rise-after", "2"}, o, error));
    EXPECT_EQ(o.config.riseTenths, 15);
    EXPECT_EQ(o.config.riseAfter, 2);
}

// The raised stake: every hand whose dealer has kept the deal at least once is announced
// before its red dice and pays twice; the same seed without the raise plays the same hands.
TEST(RaisedStake, AnnouncedBeforeTheRedDiceAndPaidTwice) {
    struct Hand {
        int repeat = 0;  // the dealer's kept deals, from SC_NEXTGAME
        std::vector<std::string> opening;  // SC_RISESTAKE and SC_DICE, in order
        std::vector<int> money;
    };
    auto play = [](int tenths) {
        table::TableConfig config = ComputerTable(11);
        config.games = 1;
        config.riseTenths = tenths;
        CaptureOutput out;
        TableEngine engine(config, out);
        engine.Hello(9, "w", "watcher", "JoinSession", 0);
        engine.Request(9, "107 0 x", 0);
        int64_t now = 0;
        EXPECT_TRUE(RunUntil(engine, now, [&] { return engine.GamesPlayed() == 1; }));
        std::vector<Hand> hands(1);
        for (const std::string& m : out.sent[9]) {
            const int code = std::atoi(m.c_str());
            if (code == table::SC_NEXTGAME) {
                hands.emplace_back();
                hands.back().repeat = std::atoi(m.c_str() + m.find(' ', 4) + 1);
            }
            if (code == table::SC_RISESTAKE || code == table::SC_DICE) hands.back().opening.push_back(m);
            if (code == table::SC_MONEY) {
                std::istringstream in(m.substr(4));
                for (int v, i = 0; i < 4 && in >> v; ++i) hands.back().money.push_back(v);
            }
        }
        return hands;
    };
    const std::vector<Hand> plain = play(0), raised = play(20);
    ASSERT_EQ(plain.size(), raised.size());
    int raisedHands = 0;
    for (size_t h = 0; h < raised.size(); ++h) {
        SCOPED_TRACE("hand " + std::to_string(h));
        const Hand& r = raised[h];
        const bool up = h > 0 && r.repeat >= 1;
        raisedHands += up;
        ASSERT_EQ(r.opening.size(), up ? 2u : 1u);
        if (up) {
            EXPECT_EQ(r.opening[0], "210 2");
        }
        EXPECT_EQ(r.opening.back().back(), up ? '1' : '0') << "the red dice of a raised hand, else the plain ones";
        EXPECT_EQ(plain[h].opening.back().substr(0, 8), r.opening.back().substr(0, 8)) << "the same dice";
        ASSERT_EQ(r.money.size(), 4u);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(r.money[size_t(s)], plain[h].money[size_t(s)] * (up ? 2 : 1));
    }
    EXPECT_GT(raisedHands, 0) << "the seed keeps no deal: choose another";
}

}  // namespace

// The owner's table settings: the join answer went out with the server's own parameters
// before the owner's 105 arrived, so the owner gets the table's parameters again as they now
// stand, like everyone else (its client takes SC_SERVERINFO as the table's).
TEST(OwnersSettings, RestatedToTheOwnerToo) {
    table::TableConfig config = ComputerTable(1, 3);
    CaptureOutput out;
    TableEngine engine(config, out);
    int64_t now = 0;
    engine.Hello(1, "boss", "Boss", "ServerSession", ++now);
    engine.Request(1, "107 0 join", ++now);
    ASSERT_EQ(out.Of(1, table::SC_SERVERINFO).size(), 1u);
    engine.Request(1, "105 0 1 6 1 100 15 0 1 1 Kova 1", ++now);
    const std::vector<std::string> info = out.Of(1, table::SC_SERVERINFO);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info.back().rfind("149 0 1 6 1 100 15 0 1 ", 0), 0u) << info.back();
    EXPECT_NE(info.back().find(" Kova "), std::string::npos) << info.back();
    EXPECT_EQ(engine.Refusals(), 0);
}
