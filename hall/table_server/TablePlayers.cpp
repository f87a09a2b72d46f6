// Who is at the table: joining, the join answer, the owner, leaving, and when a game starts.
#include <algorithm>

#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"

namespace table {

namespace {

constexpr size_t kNameLimit = 32;  // uid and nickname bytes: the player list must fit a message
constexpr int kMaxPeople = 32;  // gamers and watchers together (the server's connections)

// Messages separate fields with blanks, so a blank inside a uid or nickname would shift the fields
// after it. Bytes from 0x80 up pass, which lets UTF-8 names through; without the cast a signed
// char would make them negative and refuse them.
bool IsToken(const std::string& s) {
    if (s.empty() || s.size() > kNameLimit) return false;
    for (const char c : s)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

// Players who left a running game all have conn -1, so a negative number must not match any of
// them.
TableEngine::Player* TableEngine::ByConn(int conn) {
    for (auto& p : players_)
        if (p->conn == conn && conn >= 0) return p.get();
    return nullptr;
}

TableEngine::Player* TableEngine::ByUid(std::string_view uid) {
    for (auto& p : players_)
        if (p->uid == uid) return p.get();
    return nullptr;
}

TableEngine::Player* TableEngine::Owner() { return ownerUid_.empty() ? nullptr : ByUid(ownerUid_); }

// Counts joined players only; one who has said hello but not yet joined is left out, as in
// PlayerList.
int TableEngine::Count(int type) const {
    int n = 0;
    for (const auto& p : players_)
        if (p->joined && p->type == type) ++n;
    return n;
}

int TableEngine::FreeSeat() const {
    for (int s = 0; s < kSeats; ++s)
        if (!seats_[s].player) return s;
    return -1;
}

// A seat whose player still waits for the owner's consent counts as not full.
bool TableEngine::SeatsFull() const {
    for (const Seat& s : seats_)
        if (!s.player || !s.player->accepted) return false;
    return true;
}

// The engine decides for a seat: a computer player, a human on automatic play or gone.
bool TableEngine::Controlled(int seat) const {
    const Player* p = seats_[seat].player;
    return !p || !p->human || p->conn < 0 || p->autoPlay;
}

// The pointer leads into config_.players, so it holds only while that list is unchanged.
const PlayerRecord* TableEngine::FileRecord(std::string_view uid) const {
    for (const PlayerRecord& r : config_.players)
        if (r.uid == uid) return &r;
    return nullptr;
}

void TableEngine::AddComputer(int seat) {
    auto p = std::make_unique<Player>();
    ++computersMade_;
    p->uid = "cpu-" + std::to_string(computersMade_);
    p->nickname = "電腦" + std::to_string(computersMade_);
    p->type = TYPE_COMPUTER;
    p->joined = p->settled = true;
    p->seat = seat;
    p->record.uid = p->uid;
    p->record.nickname = p->nickname;
    p->record.character = -1;
    // The raw pointer stays valid after the push_back below, because moving a unique_ptr does not
    // move the player it owns.
    seats_[seat].player = p.get();
    // The computer player's view is a gamer client's.
    ClientMirror& mirror = seats_[seat].mirror;
    // A new mirror drops whatever the seat's last player had seen; the three messages then give it
    // the type, settings and fan values that SendJoinAnswer sends to a client.
    mirror = ClientMirror(p->uid);
    mirror.Apply((Out(SC_PLAYERTYPE) << TYPE_GAMER).str());
    mirror.Apply(ServerInfo());
    mirror.Apply(ScoreValues());
    players_.push_back(std::move(p));
}

// Admits a connection without seating it: the player is listed but not joined until OnJoin. The
// first check that fails decides the answer. TableServer sends a positive refusal to the client as
// REFUSE, while -1 just closes the connection.
TableEngine::HelloAnswer TableEngine::Hello(int conn, const std::string& uid, const std::string& nickname,
                                            const std::string& kind, int64_t now) {
    now_ = now;
    HelloAnswer a;
    if (kind == "CreateSession") {
        a.refusal = 109;
        a.text = "no new tables here";
    } else if (!IsToken(uid) || !IsToken(nickname) || (kind != "JoinSession" && kind != "ServerSession")) {
        a.refusal = -1;
        a.text = "bad hello";
    } else if (ByUid(uid)) {
        a.refusal = 100;
        a.text = "uid already at the table";
    } else if (finished_) {
        a.refusal = 102;
        a.text = "the table is closing";
    } else if (static_cast<int>(players_.size()) >= kMaxPeople) {
        a.refusal = 100;
        a.text = "no more players";
    }
    if (a.refusal != 0) {
        Note("hello refused (" + a.text + "): " + Printable(uid));
        return a;
    }
    auto p = std::make_unique<Player>();
    p->uid = uid;
    p->nickname = nickname;
    p->conn = conn;
    p->human = true;
    // A player known from the configuration gets a copy of that record, and its nickname replaces
    // the one in the hello.
    if (const PlayerRecord* r = FileRecord(uid)) {
        p->record = *r;
        p->nickname = r->nickname;
    } else {
        p->record.uid = uid;
        p->record.nickname = nickname;
    }
    // A ServerSession takes ownership before it joins, but never from an owner still in the list.
    if (kind == "ServerSession" && !Owner()) ownerUid_ = uid;
    players_.push_back(std::move(p));
    return a;
}

// ---- the join ----------------------------------------------------------------------------

std::string TableEngine::ServerInfo() const {
    const TableParams& t = config_.params;
    Out o(SC_SERVERINFO);
    o << t.type << t.di << t.tai << t.cycle << t.point << t.time << t.net << t.view << config_.values.score;
    // An empty name or location goes out as a dash, since an empty field between blanks would be
    // lost and shift the later ones.
    o << (t.name.empty() ? std::string("-") : t.name) << (t.location.empty() ? std::string("-") : t.location);
    o << t.guoZhuang << t.rate;
    return o.str();
}

std::string TableEngine::ScoreValues() const {
    Out o(SC_SCORE);
    for (int i = 1; i <= FAN_ITEMS; ++i) o << config_.values.value[i];
    return o.str();
}

// Three counts, then uid and nickname pairs grouped in the same order, so a pair's position tells
// its type. With counts 2 1 1 the first two pairs are gamers, the third a watcher and the fourth a
// computer.
std::string TableEngine::PlayerList() const {
    Out o(SC_PLAYERLIST);
    o << Count(TYPE_GAMER) << Count(TYPE_WATCHER) << Count(TYPE_COMPUTER);
    for (int type : {TYPE_GAMER, TYPE_WATCHER, TYPE_COMPUTER})
        for (const auto& p : players_)
            if (p->joined && p->type == type) o << p->uid << p->nickname;
    return o.str();
}

void TableEngine::OnJoin(Player& p, const Message& m) {
    if (p.joined) {
        Refuse(&p, "107", "joined already");
        return;
    }
    // No seat is given during a game, even a free one; whoever comes then can only watch.
    const int seat = Playing() ? -1 : FreeSeat();
    // Watchers as long as the player list, which every client receives, still fits a message.
    const size_t listed = PlayerList().size() + p.uid.size() + p.nickname.size() + 2;
    if (seat < 0 && (config_.params.view != 1 || listed + 1 > static_cast<size_t>(kMaxServerMessage))) {
        // Marked as joined although turned away, so that a second join request during the three
        // seconds is refused.
        p.joined = true;
        SendTo(p, Out(SC_KICKOUT) << "本桌已滿，請移駕別桌。");
        p.kicked = true;
        p.closeAt = now_ + 3000;
        return;
    }
    (void)m;
    // Must come before accepted is worked out: the first to join an ownerless table becomes its
    // owner and needs no consent.
    if (ownerUid_.empty()) ownerUid_ = p.uid;
    p.type = seat < 0 ? TYPE_WATCHER : TYPE_GAMER;
    p.accepted = seat < 0 || config_.params.type != 1 || p.uid == ownerUid_;
    if (seat >= 0) {
        p.seat = seat;
        seats_[seat].player = &p;
        seats_[seat].mirror = ClientMirror(p.uid);
    }
    for (auto& other : players_)
        if (other.get() != &p && other->joined) SendTo(*other, Out(SC_PLAYERJOIN) << p.uid << p.nickname << p.type);
    // Set before the answer, because PlayerList names joined players only and the newcomer must
    // find itself there. The others heard of it through SC_PLAYERJOIN above.
    p.joined = true;
    SendJoinAnswer(p);
    // Starts the clock MaybeStartGame uses to limit its wait for unsettled players.
    if (SeatsFull() && idleSince_ < 0) idleSince_ = now_;
}

void TableEngine::SendJoinAnswer(Player& p) {
    SendTo(p, Out(SC_PLAYERTYPE) << p.type);
    SendTo(p, ServerInfo());
    SendTo(p, Out(SC_CHIEF) << ownerUid_);
    SendTo(p, PlayerList());
    SendTo(p, ScoreValues());
    if (!config_.items.empty()) SendTo(p, ItemList());
    if (Playing()) SendRestore(p);
}

// A watcher joining a running game: the table's state, the seats and the hand so far.
void TableEngine::SendRestore(Player& p) {
    // The round wind, dealer repeat and dice total are read from seat 0's mirror, whoever sits
    // there.
    const TEVORule& rule = seats_[0].mirror.Rule();
    SendTo(p, Out(SC_TABLESTATUS) << rule.GetRoundWind() << dealer_ << dealer_ << rule.GetDealerRepeat() << turn_
                                  << (newCycle_ ? 1 : 0));
    Out seats(SC_LISTSEAT);
    for (int s = 0; s < kSeats; ++s) seats << SeatUid(s);
    SendTo(p, seats);
    for (int s = 0; s < kSeats; ++s) {
        Out flowers(SC_HUAPAI);
        flowers << s << static_cast<int>(seats_[s].tiles.flowers.size());
        for (TileCode f : seats_[s].tiles.flowers) flowers << f;
        SendTo(p, flowers);
        Out melds(SC_MENQIAN);
        melds << s << static_cast<int>(seats_[s].tiles.melds.size());
        for (const MeldRecord& r : seats_[s].tiles.melds) {
            // A concealed kong goes out as its type and four hidden tiles, so a watcher does not
            // learn which tile it is.
            const bool hidden = r.type == MELD_ANGANG;
            melds << r.type;
            for (int i = 0; i < (r.IsKong() ? 4 : 3); ++i) melds << (hidden ? HIDDEN_TILE : r.tile[i]);
        }
        SendTo(p, melds);
    }
    Out tiles(SC_TABLETILE);
    tiles << rule.GetDiceTotal() << 0 << wall_.Shown() << static_cast<int>(river_.size());
    for (TileCode t : river_) tiles << t;
    tiles << pending_;
    SendTo(p, tiles);
}

// ---- leaving ---------------------------------------------------------------------------

void TableEngine::Disconnected(int conn, int64_t now) {
    now_ = now;
    Player* p = ByConn(conn);
    if (!p) return;
    Leave(*p);
    Run();
}

void TableEngine::Leave(Player& p) {
    // Cleared first, since everything after relies on it: Controlled then hands the seat to the
    // engine and ChooseOwner skips this player.
    p.conn = -1;
    if (p.seat >= 0 && Playing()) {
        ReplaceByComputer(p);
        return;
    }
    RemovePlayer(p);
}

// A gamer who leaves a running game keeps his seat, played by the computer until it ends.
void TableEngine::ReplaceByComputer(Player& p) {
    // The player object stays in the seat with human still true; conn below 0 is what makes the
    // seat engine-played.
    p.type = TYPE_COMPUTER;
    p.autoPlay = false;
    ++p.record.disconnects;
    Note("seat " + std::to_string(p.seat) + " (" + p.uid + ") left: played by the computer");
    Broadcast(Out(SC_PLAYERLEAVE) << p.uid << 1);
    if (p.uid == ownerUid_) ChooseOwner();
    // What the engine waited for from him is decided now.
    if (waiting_ & (1u << p.seat)) {
        // Only this seat's bit goes: with seats 1 and 2 awaited the mask is 6, and seat 2 leaving
        // makes it 2. On an own turn the stage then expires at once. Among open claims the
        // leaver's answer becomes a pass, and the stage expires only when no other seat is
        // awaited.
        waiting_ &= ~(1u << p.seat);
        if (stage_ == Stage::Act || stage_ == Stage::Draw || stage_ == Stage::Flowers)
            Expired();
        else if (stage_ == Stage::Claims) {
            claim_.answers[p.seat].code = CS_PASS;
            if (waiting_ == 0) Expired();
        } else if (waiting_ == 0) {
            Expired();
        }
    }
}

void TableEngine::RemovePlayer(Player& p) {
    // Copied because the erase below destroys p, while the uid is still needed for the broadcast
    // and the owner check.
    const std::string uid = p.uid;
    const bool wasJoined = p.joined;
    if (p.seat >= 0) {
        seats_[p.seat].player = nullptr;
        seats_[p.seat].mirror = ClientMirror();
        // The table is no longer full, so the settling clock stops and a first game needs a new
        // ready from the owner.
        idleSince_ = -1;
        ownerReady_ = false;
    }
    players_.erase(std::remove_if(players_.begin(), players_.end(), [&p](const auto& q) { return q.get() == &p; }),
                   players_.end());
    if (wasJoined) Broadcast(Out(SC_PLAYERLEAVE) << uid);
    if (uid == ownerUid_) ChooseOwner();
}

// Takes the first connected, joined human in list order who is not being removed. If there is none
// the uid stays empty, nothing is sent, and the next player to join becomes owner in OnJoin.
void TableEngine::ChooseOwner() {
    ownerUid_.clear();
    for (auto& p : players_)
        if (p->human && p->conn >= 0 && p->joined && !p->kicked) {
            ownerUid_ = p->uid;
            break;
        }
    if (!ownerUid_.empty()) Broadcast(Out(SC_CHIEF) << ownerUid_);
}

void TableEngine::MaybeStartGame() {
    // A next_ other than None means a step is already scheduled, which keeps repeated calls from
    // scheduling a second start.
    if (Playing() || finished_ || next_ != Next::None) return;
    if (!SeatsFull()) {
        idleSince_ = -1;
        return;
    }
    int humans = 0;
    bool settled = true;
    for (const Seat& s : seats_)
        if (s.player->human && s.player->conn >= 0) {
            ++humans;
            settled = settled && s.player->settled;
        }
    // With no human connected, games run only if the configuration asks for a computer in every
    // seat.
    if (humans == 0 && config_.computers < kSeats) return;
    const bool firstGame = gamesPlayed_ == 0;
    // The owner's ready matters for the first game alone; later games start without it.
    if (firstGame && !config_.startAtOnce && !ownerReady_) return;
    if (idleSince_ < 0) idleSince_ = now_;
    // A player settles by querying its own record. The wait is bounded: with idleSince_ 10000 and
    // joinMs 5000 the game starts from 15000 on, settled or not.
    if (!settled && now_ < idleSince_ + config_.timeouts.joinMs) return;
    idleSince_ = -1;
    Schedule(Next::StartGame);
}

// Humans on automatic play count too, as long as they are connected. With humans at seats 0 and 2
// the result is 2 and the mask 5; the mask pointer may be null.
int TableEngine::HumansAt(unsigned* mask) const {
    int n = 0;
    unsigned bits = 0;
    for (int s = 0; s < kSeats; ++s) {
        const Player* p = seats_[s].player;
        if (p && p->human && p->conn >= 0) {
            ++n;
            bits |= 1u << s;
        }
    }
    if (mask) *mask = bits;
    return n;
}

}  // namespace table
