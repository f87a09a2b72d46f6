/*
 * Drives the table as a state machine that has no clock or thread of its own: Request and Tick
 * bring in the time, and deadlines are set from it. SetWait opens a stage with a bit mask of the
 * seats awaited and a time limit; Expired closes it when the mask is empty or time is up and
 * usually schedules the next step. Run then carries out scheduled steps one after another until
 * the table waits again. Outgoing text passes through SendTo, which also feeds it to the seat's
 * mirror, and the timeout moves are computed from that mirror.
 */
#include "table_server/TableEngine.h"

#include <algorithm>

#include "table_server/MessageText.h"
#include "table_server/TileLists.h"

namespace table {

namespace {

// Requests whose handlers need the text after the code as one piece; Request parses them a second
// time to keep it.
bool KeepsText(int code) { return code == CS_CHAT || code == CS_EMOTION || code == CS_JOIN || code == CS_HUPAI; }

}  // namespace

TableEngine::TableEngine(const TableConfig& config, Output& output)
    : config_(config), out_(output), rng_(config.seed) {
    // Fills from the last seat down, so two computers take seats 3 and 2 and the low seats stay
    // free.
    for (int i = 0; i < config_.computers && i < kSeats; ++i) AddComputer(kSeats - 1 - i);
}

TableEngine::~TableEngine() = default;

// Holds back until no human is connected any more, so the table is not dropped while clients are
// still to be closed.
bool TableEngine::Finished() const {
    if (!finished_) return false;
    for (const auto& p : players_)
        if (p->human && p->conn >= 0) return false;
    return true;
}

std::string TableEngine::SeatUid(int seat) const {
    const Player* p = seats_[seat].player;
    return p ? p->uid : std::string();
}

void TableEngine::SetNextWall(std::vector<TileCode> front, std::vector<TileCode> back) {
    nextFront_ = std::move(front);
    nextBack_ = std::move(back);
}

// ---- output ----------------------------------------------------------------------------

void TableEngine::SendTo(Player& p, const std::string& text) {
    // One byte is for the closing NUL: 1023 characters go out, 1024 do not. The mirror does not
    // get a text dropped here either, so it never runs ahead of the client.
    if (text.size() + 1 > static_cast<size_t>(kMaxServerMessage)) {
        Note("not sent (longer than a client takes): " + Printable(text.substr(0, 60)));
        return;
    }
    if (p.conn >= 0 && p.joined) out_.Send(p.conn, text);
    // Done without regard to the connection, so the mirror of a computer or a disconnected player
    // stays current. The seat must point back to this player, as the seat number alone does not
    // prove that he holds it.
    if (p.seat >= 0 && seats_[p.seat].player == &p) seats_[p.seat].mirror.Apply(text);
}

void TableEngine::SendSeat(int seat, const std::string& text) {
    if (seats_[seat].player) SendTo(*seats_[seat].player, text);
}

void TableEngine::Broadcast(const std::string& text) {
    for (auto& p : players_)
        if (p->joined) SendTo(*p, text);
}

// Players at other seats and those without one get `others`.
void TableEngine::SendSplit(int seat, const std::string& own, const std::string& others) {
    for (auto& p : players_)
        if (p->joined) SendTo(*p, p->seat == seat ? own : others);
}

void TableEngine::Note(const std::string& line) { out_.Log(line); }

// `p` may be null. The quoted text is cut to 120 bytes so that a long request cannot flood the
// log.
void TableEngine::Refuse(const Player* p, std::string_view text, const std::string& why) {
    ++refusals_;
    Note("refused " + (p ? p->uid : std::string("?")) + " '" + Printable(text.substr(0, 120)) + "': " + why);
}

// ---- requests --------------------------------------------------------------------------

void TableEngine::Request(int conn, std::string_view text, int64_t now) {
    // Set before the handler runs, because the waits it opens count from now_.
    now_ = now;
    Player* p = ByConn(conn);
    if (!p) return;
    Message m;
    if (!ParseMessage(text, m, false)) {
        Refuse(p, text, m.tooMany ? "too many fields" : "no request code");
        return;
    }
    if (KeepsText(m.code)) ParseMessage(text, m, true);
    if (!p->joined && m.code != CS_JOIN) {
        Refuse(p, text, "before its join");
        return;
    }
    Dispatch(*p, m, text);
    // The steps the request has set off run within the same call, without waiting for the next
    // Tick.
    Run();
}

void TableEngine::Dispatch(Player& p, const Message& m, std::string_view text) {
    switch (m.code) {
    case CS_JOIN: OnJoin(p, m); break;
    case CS_GAMESETTING: OnSettings(p, m); break;
    case CS_GAMESCORE: OnFanValues(p, m); break;
    case CS_READY: OnReady(p); break;
    case CS_JOINACCEPT: OnJoinAnswer(p, m, true); break;
    case CS_JOINREJECT: OnJoinAnswer(p, m, false); break;
    case CS_KICKOUT: OnKick(p, m); break;
    case CS_USERRECORD: OnRecordQuery(p, m); break;
    case CS_USERMEDAL: OnMedalQuery(p, m); break;
    case CS_CHAT: OnChat(p, m.rest); break;
    case CS_PHRASE:
    case CS_PICTURE: OnPhrase(p, m, m.code); break;
    case CS_TONE: OnTone(p, m); break;
    case CS_EMOTION: OnEmotion(p, m.rest); break;
    case CS_AUTO: OnAuto(p); break;
    case CS_PAUSE: OnPause(p); break;
    // Accepted without effect, so that they are not refused as unknown requests.
    case CS_KEEPALIVE:
    case CS_ANIMESEATEND:
    case CS_DEALEND: break;
    case CS_ACK:
        // The connection is not closed here, inside its own request; the next Tick sees the time
        // reached and does it.
        if (p.kicked || finished_) p.closeAt = now_;
        break;
    case CS_SORTEND:
    case CS_SELECTITEMEND: OnHandStartAnswer(p, m.code); break;
    case CS_BUYITEM: OnBuy(p, m); break;
    case CS_SCOREEND:
    case CS_CYCLEEND:
        // A sheet can be left before its time once the awaited seats have closed it; players
        // without a seat have no say.
        if (p.seat >= 0 && (stage_ == Stage::HandOver || stage_ == Stage::CycleOver || stage_ == Stage::GameOver)) {
            waiting_ &= ~(1u << p.seat);
            if (waiting_ == 0) Expired();
        }
        break;
    case CS_DRAWTILE:
    case CS_DROPTILE:
    case CS_BUHUA:
    case CS_CHIPAI:
    case CS_PENGPAI:
    case CS_MINGGANG:
    case CS_ANGANG:
    case CS_BUGANG:
    case CS_DECLARE:
    case CS_HUPAI:
    case CS_PASS: OnPlay(p, m, text); break;
    default: Refuse(&p, text, "unknown request"); break;
    }
}

// The count must fit exactly. On false `out` may be partly filled and must not be used.
bool TableEngine::ParseTiles(const Message& m, int n, TileCode* out) const {
    if (m.count != n) return false;
    for (int i = 0; i < n; ++i)
        if (!ToInt(m.fields[i], out[i]) || !IsValidTile(out[i])) return false;
    return true;
}

// ---- driving ---------------------------------------------------------------------------

void TableEngine::SetWait(Stage stage, unsigned waiting, int64_t ms) {
    stage_ = stage;
    waiting_ = waiting;
    deadline_ = now_ + ms;
    // Nobody to wait for ends the stage at once. It comes last because Expired reads the stage and
    // clears the deadline set above.
    if (waiting == 0) Expired();
}

// `steps` bounds the work of one call; a step left over stays in next_ for a later call. A pause
// stops the chain in the same way.
void TableEngine::Run(int steps) {
    for (int done = 0; done < steps && next_ != Next::None && !paused_; ++done) {
        const Next n = next_;
        // Cleared before the step runs, since the step itself may schedule the next one.
        next_ = Next::None;
        switch (n) {
        case Next::StartGame: StartGame(); break;
        case Next::StartCycle: StartCycle(); break;
        case Next::StartHand: StartHand(); break;
        case Next::FlowerNext: FlowerNext(); break;
        case Next::BeginTurn: BeginTurn(); break;
        case Next::Draw: DoDraw(); break;
        case Next::Act: AskAct(); break;
        case Next::Replace: Replace(); break;
        case Next::Resolve: Resolve(); break;
        case Next::NextHand: NextHand(); break;
        case Next::AfterGame: AfterGame(); break;
        case Next::None: break;
        }
    }
}

// Tells the caller when Tick is due: at once when a step is pending, otherwise at the earliest of
// the running times, or -1 when there is none.
int64_t TableEngine::NextDeadline() const {
    if (next_ != Next::None && !paused_) return now_;
    int64_t at = -1;
    auto earliest = [&at](int64_t t) {
        // Negative times mean "not set" and are passed over: -1, 500 and 300 give 300.
        if (t >= 0 && (at < 0 || t < at)) at = t;
    };
    // During a pause the stage's own deadline does not count, just as Tick does not let it expire
    // then.
    if (paused_)
        earliest(pauseEnds_);
    else if (deadline_ >= 0)
        earliest(deadline_);
    if (stage_ == Stage::Idle && idleSince_ >= 0) earliest(idleSince_ + config_.timeouts.joinMs);
    for (const auto& p : players_) earliest(p->closeAt);
    return at;
}

void TableEngine::Tick(int64_t now, int steps) {
    now_ = now;
    // Comes before the deadline test below, which is skipped as long as the table is paused.
    if (paused_ && now_ >= pauseEnds_) EndPause();
    for (auto& p : players_) {
        if (p->closeAt >= 0 && now_ >= p->closeAt && p->conn >= 0) {
            // Reset first, so the same close is not carried out again. Others that are due wait
            // for the next Tick, which NextDeadline calls for at once.
            p->closeAt = -1;
            out_.Close(p->conn);
            Disconnected(p->conn, now_);
            break;  // the list may have changed
        }
    }
    if (!paused_ && deadline_ >= 0 && now_ >= deadline_) Expired();
    if (stage_ == Stage::Idle) MaybeStartGame();
    Run(steps);
}

// A wait is over: everyone answered, or its time ran out.
void TableEngine::Expired() {
    deadline_ = -1;
    // Kept aside before the mask is cleared: it is 0 when everyone has answered and otherwise
    // names the seats that ran out of time.
    const unsigned late = waiting_;
    waiting_ = 0;
    switch (stage_) {
    case Stage::HandStart: HandStartDone(); break;
    case Stage::Flowers: {
        const TileCode f = FirstFlower(seats_[flowerSeat_].tiles.hand);
        if (late) Note("flower timed out: seat " + std::to_string(flowerSeat_));
        // The flower is laid out whether the player answered or not; with none left in the hand
        // the round moves on.
        if (f != 0) LayFlower(flowerSeat_, f);
        else Schedule(Next::FlowerNext);
        break;
    }
    case Stage::Draw:
        if (late) Note("draw timed out: seat " + std::to_string(turn_));
        Schedule(Next::Draw);
        break;
    case Stage::Act: {
        if (late) Note("turn timed out: seat " + std::to_string(turn_));
        const ClientMirror& mirror = seats_[turn_].mirror;
        // The time limit makes only the move the turn needs: a discard (or a flower), never a
        // win, a kong or a ready hand the player did not ask for.
        Move move = ComputerPlayer::OwnTurn(mirror.Rule(), OwnTurnOffers(turn_), checker_);
        // If the computer's choice were a win or a kong, its best discard is played instead.
        if (move.code != CS_DROPTILE && move.code != CS_BUHUA)
            move = Move{CS_DROPTILE, {ComputerPlayer::BestDiscard(mirror.Rule())}, 0};
        // Clears the ready declaration that the computer's move may bring along.
        move.declare = 0;
        ApplyOwnTurn(turn_, move, {});
        break;
    }
    case Stage::Claims:
        for (int s = 0; s < kSeats; ++s)
            if (late & (1u << s)) {
                // Answers already given stand; just the seats still in the mask pass. A mask of 4
                // means that seat 2 alone was late.
                claim_.answers[s].code = CS_PASS;
                Note("claim timed out: seat " + std::to_string(s));
            }
        Schedule(Next::Resolve);
        break;
    case Stage::HandOver: Schedule(Next::NextHand); break;
    case Stage::CycleOver: Schedule(Next::StartCycle); break;
    case Stage::GameOver: Schedule(Next::AfterGame); break;
    // Idle has no step to schedule; the start of a game is looked at by Tick.
    case Stage::Idle: break;
    }
}

}  // namespace table
