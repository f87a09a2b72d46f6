// What a table is set up with: its parameters, fan values, timeouts, the players file's
// records and the items file's shop. The three files are outside input: a bad line is
// refused with its line number and the file as a whole is refused (the program says so and
// does not start), never half-read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "table_server/Offers.h"

namespace table {

// The table parameters as SC_SERVERINFO sends them.
struct TableParams {
    int type = 0;        // 1: the owner must accept each player
    int di = 1;          // minimum fan count of a win
    int tai = 30;        // maximum fan count paid
    int cycle = 1;       // cycles a game plays
    int point = 100;     // money of a win before its fan
    int time = 15;       // seconds per move
    int net = 20;        // money per fan
    int view = 1;        // watchers allowed
    int guoZhuang = 1;   // above 0: a drawn hand passes the deal
    int rate = 1;        // stake multiple
    std::string name = "kova";
    std::string location;
};

struct PlayerRecord {
    std::string uid;
    std::string nickname;
    int money = 100000;
    int character = 1;   // 1 to 18 or 98; other values show no character
    int guild = 0;
    std::vector<int> medals;
    int games = 0, won = 0, lost = 0, disconnects = 0, winStreak = 0, lossStreak = 0;
};

struct ShopItem {
    std::string name;  // no blanks, at most 51 bytes
    int id = 0, rate = 1, cost = 0;
};

struct Timeouts {
    int64_t turnMs = -1;     // -1: the table's Time parameter plus two seconds
    int64_t claimMs = -1;    // -1: as the turn
    int64_t startMs = 60000; // seat draw, deal, sort and the item offer of a hand
    int64_t sheetMs = 15000; // score and cycle sheets
    int64_t joinMs = 5000;   // a full table waits this long for joiners to ask their records
};

struct TableConfig {
    TableParams params;
    FanValues values;
    Timeouts timeouts;
    int computers = 0;          // seats given to computer players from the start
    bool startAtOnce = false;   // --computers given: no owner's ready needed
    int games = 0;              // 0: no end
    uint64_t seed = 1;
    std::vector<PlayerRecord> players;
    std::vector<ShopItem> items;
    int itemLimit = 3;          // purchases per cycle
    bool drawSeats = true;      // the seat draw shuffles the seats (tests keep the joining order)
    // The raised stake: a hand whose dealer has kept the deal riseAfter times in a row or more
    // is played at riseTenths / 10 times the stake (15, 20 to 90); 0: never raised.
    int riseTenths = 0;
    int riseAfter = 1;

    int64_t TurnMs() const { return timeouts.turnMs >= 0 ? timeouts.turnMs : (params.time + 2) * 1000LL; }
    int64_t ClaimMs() const { return timeouts.claimMs >= 0 ? timeouts.claimMs : TurnMs(); }
};

// The fan values the table uses when no file is given.
FanValues DefaultFanValues();

// File readers: true and the result filled, or false and `error` set ("line N: why").
// Fan-value file: 80 words skipped, the Score, then the 79 values.
bool ReadFanValues(const std::string& text, FanValues& out, std::string& error);
// Players file: "uid nickname money character guild [medal ...]" per line.
bool ReadPlayers(const std::string& text, std::vector<PlayerRecord>& out, std::string& error);
// Items file: "limit N" and "item name id rate cost" lines.
bool ReadItems(const std::string& text, std::vector<ShopItem>& items, int& limit, std::string& error);
// Reads a whole file (an empty one is empty text); false for a folder, a missing or
// unreadable file, or one larger than `limit` bytes.
bool ReadTextFile(const std::string& path, std::string& out, size_t limit = 1 << 20);

}  // namespace table
