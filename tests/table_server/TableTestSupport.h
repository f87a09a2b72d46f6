// What the table server's tests share: an engine output that keeps every message per
// connection, the tile checks made at the end of every hand, and small helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/TileNotation.h"
#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"

namespace tabletest {

using table::TableEngine;

struct CaptureOutput : TableEngine::Output {
    void Send(int conn, const std::string& text) override { sent[conn].push_back(text); }
    void Close(int conn) override { closed.push_back(conn); }
    void Log(const std::string& line) override { log.push_back(line); }

    // Messages to `conn` whose code is `code`.
    std::vector<std::string> Of(int conn, int code) const {
        std::vector<std::string> out;
        auto it = sent.find(conn);
        if (it == sent.end()) return out;
        const std::string prefix = std::to_string(code);
        for (const std::string& m : it->second)
            if (m == prefix || m.rfind(prefix + " ", 0) == 0) out.push_back(m);
        return out;
    }
    bool Logged(const std::string& part) const {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::map<int, std::vector<std::string>> sent;
    std::vector<int> closed;
    std::vector<std::string> log;
};

inline std::vector<TileCode> MeldTiles(const std::vector<MeldRecord>& melds) {
    std::vector<TileCode> out;
    for (const MeldRecord& m : melds)
        for (int i = 0; i < (m.IsKong() ? 4 : 3); ++i) out.push_back(m.tile[i]);
    return out;
}

// At the end of every hand: every one of the 144 tiles is in exactly one place, and each
// seat's client state agrees with the table's record of the tiles.
struct TileChecks : TableEngine::Observer {
    void HandEnding(const TableEngine& t) override {
        ++hands;
        std::vector<TileCode> all(t.GetWall().Tiles().begin(), t.GetWall().Tiles().end());
        for (int s = 0; s < TableEngine::kSeats; ++s) {
            const SeatTiles& tiles = t.Tiles(s);
            all.insert(all.end(), tiles.hand.begin(), tiles.hand.end());
            const std::vector<TileCode> melds = MeldTiles(tiles.melds);
            all.insert(all.end(), melds.begin(), melds.end());
            all.insert(all.end(), tiles.flowers.begin(), tiles.flowers.end());
        }
        all.insert(all.end(), t.River().begin(), t.River().end());
        if (t.PendingTile() != 0) all.push_back(t.PendingTile());
        std::sort(all.begin(), all.end());
        std::vector<TileCode> expected = table::Wall::AllTiles();
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(all, expected) << "tiles not conserved in hand " << hands;
        for (int s = 0; s < TableEngine::kSeats; ++s) {
            const TEVORule& r = t.Mirror(s).Rule();
            if (r.GetMySeat() != s) continue;  // a seat whose client state is not kept (none in a game)
            EXPECT_EQ(r.GetHand(s), t.Tiles(s).hand) << "seat " << s << " hand, hand " << hands;
            EXPECT_EQ(r.GetMelds(s), t.Tiles(s).melds) << "seat " << s << " melds, hand " << hands;
            for (int o = 0; o < TableEngine::kSeats; ++o)
                EXPECT_EQ(r.GetFlowers(o), t.Tiles(o).flowers) << "seat " << s << " sees flowers of " << o;
            EXPECT_EQ(static_cast<int>(r.GetWall().size()), t.GetWall().Shown()) << "seat " << s << " wall";
            EXPECT_EQ(r.GetDiscards(), t.River()) << "seat " << s << " river";
        }
    }
    // After the reveal every seat's state of the hand is the table's record as shown.
    void HandEnded(const TableEngine& t) override {
        const HandDump shown = t.EndOfHand();
        for (int s = 0; s < TableEngine::kSeats; ++s) {
            HandDump seen = HandDumpOf(t.Mirror(s).Rule());
            std::copy(shown.money, shown.money + TableEngine::kSeats, seen.money);
            std::copy(shown.score, shown.score + TableEngine::kSeats, seen.score);
            EXPECT_EQ(HandDumpText(seen, hands), HandDumpText(shown, hands)) << "seat " << s << "'s state at the end";
        }
    }
    int hands = 0;
};

inline table::TableConfig ComputerTable(uint64_t seed, int computers = 4) {
    table::TableConfig c;
    c.values = table::DefaultFanValues();
    c.computers = computers;
    c.startAtOnce = true;
    c.seed = seed;
    return c;
}

// Drives the engine's clock until `done` or `limit` ticks passed.
template <typename Done>
bool RunUntil(TableEngine& engine, int64_t& now, Done done, int limit = 200000) {
    for (int i = 0; i < limit && !done(); ++i) engine.Tick(++now);
    return done();
}

// A table whose first `humans` seats are human players driven by the test (connection
// seat + 1, uid "u<seat>"), the others computer players; the seats keep the joining order.
struct HumanTable {
    explicit HumanTable(int humans, table::TableConfig base = ComputerTable(1, 0), int games = 1) : humans(humans) {
        base.computers = TableEngine::kSeats - humans;
        base.startAtOnce = true;
        base.drawSeats = false;
        base.games = games;
        // Hands after the first are not answered by the test: their waits end soon.
        base.timeouts.startMs = base.timeouts.sheetMs = 100;
        config = base;
        engine = std::make_unique<TableEngine>(config, out);
        for (int s = 0; s < humans; ++s) {
            const std::string uid = "u" + std::to_string(s);
            engine->Hello(Conn(s), uid, "n" + std::to_string(s), "JoinSession", now);
            Say(s, "107 0 join");
            Say(s, "112 " + uid + " 1 1");
        }
    }
    static int Conn(int seat) { return seat + 1; }
    void Say(int seat, const std::string& text) { engine->Request(Conn(seat), text, ++now); }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Tick(++now);
    }
    // Starts the game with the first hand dealt from `front`, and lets every human finish
    // its deal animation.
    void Start(const std::vector<TileCode>& front, const std::vector<TileCode>& back = {}) {
        engine->SetNextWall(front, back);
        Tick();
        for (int s = 0; s < humans; ++s) Say(s, "120");
    }
    const std::vector<std::string>& Got(int seat) { return out.sent[Conn(seat)]; }
    // The win request a client sends: its own fan counts of the win it was offered.
    std::string WinRequest(int seat) const {
        return "131 " + table::FanCountText(engine->Mirror(seat).LastOffers().win.fans);
    }
    static std::string Tiles(int code, const std::vector<TileCode>& tiles) {
        std::string text = std::to_string(code);
        for (TileCode t : tiles) text += " " + std::to_string(t);
        return text;
    }

    int humans;
    table::TableConfig config;
    CaptureOutput out;
    std::unique_ptr<TableEngine> engine;
    int64_t now = 0;
    TileNotation n;
};

}  // namespace tabletest
