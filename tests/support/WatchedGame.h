// A computer game as a watcher receives it: the table engine plays the owner "player" (on
// automatic play once the game starts) and three computer players, with the watcher
// "watcher" joined before the start; its records are asked for as its client asks. Only for
// test programs that link the table server's library.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "table_server/TableEngine.h"

namespace testsupport {

struct WatchedGame {
    std::vector<std::string> messages;       // to the watcher, in order
    std::vector<std::vector<SeatTiles>> ends;  // every seat's tiles as each hand ended
    std::vector<size_t> rivers;               // the river's length as each hand ended
};

// Up to the end of hand `hands` (its SC_MONEY), or with `hands` 0 the whole game (set
// config.games to 1), its closing SC_EXIT left out.
inline WatchedGame PlayWatchedGame(table::TableConfig config, int hands) {
    constexpr int kOwner = 1, kWatcher = 2;
    struct Output : table::TableEngine::Output {
        void Send(int conn, const std::string& text) override {
            if (conn == kWatcher) sent.push_back(text);
        }
        void Close(int) override {}
        void Log(const std::string&) override {}
        std::vector<std::string> sent;
    } out;
    struct Ends : table::TableEngine::Observer {
        explicit Ends(WatchedGame& g) : game(g) {}
        void HandEnding(const table::TableEngine& t) override {
            std::vector<SeatTiles> seats;
            for (int s = 0; s < table::TableEngine::kSeats; ++s) seats.push_back(t.Tiles(s));
            game.ends.push_back(seats);
            game.rivers.push_back(t.River().size());
        }
        WatchedGame& game;
    };
    config.computers = 3;
    config.startAtOnce = true;
    config.timeouts.startMs = config.timeouts.sheetMs = 100;
    WatchedGame game;
    Ends ends(game);
    table::TableEngine engine(config, out);
    engine.SetObserver(&ends);
    int64_t now = 0;
    engine.Hello(kOwner, "player", "player", "ServerSession", ++now);
    engine.Request(kOwner, "107 0 join", ++now);
    engine.Hello(kWatcher, "watcher", "watcher", "JoinSession", ++now);
    engine.Request(kWatcher, "107 0 join", ++now);
    std::string keys = " 32";
    for (int k = 1; k <= 32; ++k) keys += " " + std::to_string(k);
    for (const char* uid : {"player", "watcher"}) {
        engine.Request(kWatcher, std::string("114 ") + uid, ++now);
        engine.Request(kWatcher, std::string("112 ") + uid + keys, ++now);
    }
    engine.Request(kOwner, "112 player 1 1", ++now);
    int sheets = 0;
    bool automatic = false, over = false;
    for (int i = 0; i < 2000000 && !over; ++i) {
        engine.Tick(++now);
        for (size_t k = game.messages.size(); k < out.sent.size() && !over; ++k) {
            const int code = std::atoi(out.sent[k].c_str());
            if (code == table::SC_EXIT) {
                over = true;
                break;
            }
            game.messages.push_back(out.sent[k]);
            sheets += code == table::SC_MONEY;
            over = hands > 0 && sheets == hands;
            if (!automatic && code == table::SC_STARTGAME) {
                engine.Request(kOwner, "136", ++now);  // from now on the owner's seat plays by itself
                automatic = true;
            }
        }
    }
    return game;
}

}  // namespace testsupport
