// Records and medals of the players, as the players file and the table's games make them.
#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"

namespace table {

namespace {

// Bounds both the highest key and the number of keys in one query.
constexpr int kRecordKeys = 48;

int RecordValue(const PlayerRecord& r, int key) {
    switch (key) {
    case 1: return r.money;
    case 2: return r.games;
    case 3: return r.won;
    case 4: return r.lost;
    case 6: return r.disconnects;
    case 7: return r.winStreak;
    case 9: return r.lossStreak;
    case 21: return r.character;
    case 23: return r.guild;
    // Character 3 gives 300; zero or a negative one, such as a computer player's -1, gives 0.
    case 29: return r.character > 0 ? r.character * 100 : 0;
    default: return 0;
    }
}

}  // namespace

void TableEngine::OnRecordQuery(Player& p, const Message& m) {
    int count = 0;
    // The second field announces how many keys follow, and the total must agree: 2 keys need
    // exactly 4 fields.
    if (m.count < 2 || !ToInt(m.fields[1], count) || count < 0 || count > kRecordKeys || m.count != 2 + count) {
        Refuse(&p, m.rest, "bad record query");
        return;
    }
    // Someone at the table is answered from the live record, which ReplaceByComputer changes; the
    // configured record serves those who are absent.
    const Player* who = ByUid(m.fields[0]);
    const PlayerRecord* r = who ? &who->record : FileRecord(m.fields[0]);
    if (!r) {
        SendTo(p, Out(SC_USERRECORD) << m.fields[0] << 1);
        return;
    }
    // Collected apart because the number of items precedes them and is known only after the loop:
    // bad keys are skipped, so sent may be below count.
    std::string items;
    int sent = 0;
    for (int i = 0; i < count; ++i) {
        int key = 0;
        if (!ToInt(m.fields[2 + i], key) || key < 0 || key > kRecordKeys) continue;
        if (key == 32) continue;  // no title text is kept
        items += " " + std::to_string(key) + " ";
        items += key == 22 ? r->nickname : std::to_string(RecordValue(*r, key));
        ++sent;
    }
    SendTo(p, (Out(SC_USERRECORD) << r->uid << 0 << sent).str() + items);
    // Asking for one's own record is what settles a player for MaybeStartGame.
    if (who == &p) p.settled = true;
}

void TableEngine::OnMedalQuery(Player& p, const Message& m) {
    if (m.count != 1) {
        Refuse(&p, m.rest, "bad medal query");
        return;
    }
    const Player* who = ByUid(m.fields[0]);
    const PlayerRecord* r = who ? &who->record : FileRecord(m.fields[0]);
    Out o(SC_USERMEDAL);
    // The uid is echoed, then 1 for an unknown player, or 0, the number of medals and their ids.
    o << m.fields[0];
    if (!r) {
        SendTo(p, o << 1);
        return;
    }
    o << 0 << static_cast<int>(r->medals.size());
    for (int id : r->medals) o << id;
    SendTo(p, o);
}

}  // namespace table
