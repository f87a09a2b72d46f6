// What the table's owner decides: the table's settings and fan values, the start, who may
// sit at a table that needs the owner's consent, and who is removed.
#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"

namespace table {

// All eleven fields must pass before config_.params changes, so a refused message leaves the old
// settings whole.
void TableEngine::OnSettings(Player& p, const Message& m) {
    if (p.uid != ownerUid_ || Playing()) {
        Refuse(&p, m.rest, "table settings from a player who may not set them now");
        return;
    }
    int v[11] = {};
    // Type Di Tai Cycle Point Time Net Rate View Name GuoZhuang
    bool ok = m.count == 11;
    // Field 9 is the name, so it is not parsed and v[9] stays 0.
    for (int i = 0; ok && i < 11; ++i)
        if (i != 9) ok = ToInt(m.fields[i], v[i]);
    // Di may not exceed tai, and tai ends at 999: di 50 with tai 20 is refused, since 50 > 20.
    ok = ok && v[0] >= 0 && v[0] <= 1 && v[1] >= 0 && v[1] <= v[2] && v[2] <= 999 && v[3] >= 1 && v[3] <= 16 &&
         v[4] >= 0 && v[5] >= 5 && v[5] <= 120 && v[6] >= 0 && v[7] >= 1 && v[7] <= 100 && m.fields[9].size() <= 64;
    if (!ok) {
        Refuse(&p, m.rest, "table settings out of range");
        return;
    }
    TableParams& t = config_.params;
    t.type = v[0], t.di = v[1], t.tai = v[2], t.cycle = v[3], t.point = v[4], t.time = v[5], t.net = v[6];
    t.rate = v[7], t.view = v[8] == 1 ? 1 : 0, t.guoZhuang = v[10];
    t.name = std::string(m.fields[9]);
    // The owner too: its join answer carried the parameters from before its settings.
    for (auto& other : players_)
        if (other->joined) SendTo(*other, ServerInfo());
}

void TableEngine::OnFanValues(Player& p, const Message& m) {
    if (p.uid != ownerUid_ || Playing() || m.count != 1 + FAN_ITEMS) {
        Refuse(&p, m.rest, "fan values from a player who may not set them now");
        return;
    }
    // Parsed into a local copy, so a bad field halfway leaves config_.values as it was. Field 0 is
    // the score; fields 1 to FAN_ITEMS keep their own index in value.
    FanValues v;
    bool ok = ToInt(m.fields[0], v.score);
    for (int i = 1; ok && i <= FAN_ITEMS; ++i) ok = ToInt(m.fields[i], v.value[i]) && v.value[i] >= 0 && v.value[i] <= 1000;
    if (!ok) {
        Refuse(&p, m.rest, "fan values not numbers in range");
        return;
    }
    config_.values = v;
    for (auto& other : players_)
        if (other->joined) SendTo(*other, ScoreValues());
}

void TableEngine::OnReady(Player& p) {
    if (p.uid != ownerUid_ || Playing()) {
        Refuse(&p, "108", "ready from a player who is not the owner, or during a game");
        return;
    }
    // The flag outlasts this call: if seats are still empty, a later MaybeStartGame can use it.
    // RemovePlayer clears it when a seated player goes.
    ownerReady_ = true;
    MaybeStartGame();
}

// Applies to tables of type 1, where OnJoin seats a player other than the owner with accepted
// false, and SeatsFull stays false until consent is given here.
void TableEngine::OnJoinAnswer(Player& p, const Message& m, bool accept) {
    Player* who = m.count == 1 ? ByUid(m.fields[0]) : nullptr;
    if (p.uid != ownerUid_ || config_.params.type != 1 || !who || who->seat < 0 || who->accepted) {
        Refuse(&p, m.rest, "join answer without a waiting player");
        return;
    }
    if (accept) {
        who->accepted = true;
        SendTo(*who, Out(SC_ACCEPT));
    } else {
        // A rejection sends just this message; the player keeps the seat unaccepted, so the owner
        // may still accept later.
        SendTo(*who, Out(SC_REJECT));
    }
}

void TableEngine::OnKick(Player& p, const Message& m) {
    Player* who = m.count == 1 ? ByUid(m.fields[0]) : nullptr;
    if (p.uid != ownerUid_ || !who || who == &p || !who->human || who->conn < 0) {
        Refuse(&p, m.rest, "kick-out without a player to remove");
        return;
    }
    SendTo(*who, Out(SC_KICKOUT) << "桌長請您離開本桌。");
    // From here ChooseOwner passes this player over, though the connection stays open until
    // closeAt, three seconds on.
    who->kicked = true;
    who->closeAt = now_ + 3000;
}

}  // namespace table
