// What the frame knows of a person at the table: the player record the server sends (values
// by record key, the title text) and the medal list.
#pragma once

#include <utility>
#include <vector>

#include "foundation/Flag.h"
#include "platform/win_types.h"

struct t_UserRecord {
    static constexpr int kKeys = 49;
    static constexpr int kTextSize = 1024;
    // Record keys the panels read.
    enum Key {
        CASH = 1, PLAYED = 2, WON = 3, LOST = 4, DISCONNECTS = 6, WIN_STREAK = 7, LOSE_STREAK = 9,
        MINUTES = 11, COLUMN1 = 13, COLUMN2 = 19, CHARACTER = 21, BLOCK_NAME = 22, GUILD = 23,
        FIRST_GUILD = 26, SECOND_GUILD = 27, THIRD_GUILD = 28, FACE = 29, LAST_GUILD = 30, TITLE = 32,
    };

    int values[kKeys] = {};
    char text[kTextSize] = {};
    BYTE received = 0;

    // The value of key k (0 for a key outside the record).
    int Get(int key) const { return key >= 0 && key < kKeys ? values[key] : 0; }
    // A person who (re)enters: keys 1..32 and 34..47 cleared, no character, text "\n".
    void Reset();
    // The character id as the panels use it: 1 to 18 or 98, else -1 (none: the computer face).
    static int CheckedCharacter(int id) { return (id >= 1 && id <= 18) || id == 98 ? id : -1; }
};

// The medals shown: the server's list, then the disconnect mark (medal 9010) when the
// person's record earns it; `ids` and `count` always hold exactly that.
struct t_UserMedal {
    static constexpr int kDisconnectMark = 9010;

    std::vector<int> ids;
    int count = 0;
    t_Flag received;
    std::vector<int> listed;
    bool marked = false;

    void SetListed(std::vector<int> server) {
        listed = std::move(server);
        Rebuild();
    }
    void SetMarked(bool on) {
        marked = on;
        Rebuild();
    }
    // A person who (re)enters has no medals until the server lists them.
    void Reset() {
        listed.clear();
        marked = false;
        Rebuild();
    }

private:
    void Rebuild() {
        ids = listed;
        if (marked) ids.push_back(kDisconnectMark);
        count = int(ids.size());
    }
};
