// Turns: the draw, the own turn (discard, kongs, self-drawn win, flowers), the claims on a
// discard, a kong or a flower, and the requests of human players that make them.
#include <algorithm>

#include "table_server/HandShape.h"
#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"

namespace table {

namespace {

int Holds(const std::vector<TileCode>& hand, TileCode t) { return static_cast<int>(std::count(hand.begin(), hand.end(), t)); }

bool HoldsAll(const std::vector<TileCode>& hand, const TileCode* tiles, int n) {
    for (int i = 0; i < n; ++i)
        if (Holds(hand, tiles[i]) < std::count(tiles, tiles + n, tiles[i])) return false;
    return true;
}

void RemoveAll(std::vector<TileCode>& hand, const TileCode* tiles, int n) {
    for (int i = 0; i < n; ++i) RemoveTile(hand, tiles[i]);
}

}  // namespace

// ---- the turn --------------------------------------------------------------------------

void TableEngine::BeginTurn() {
    Broadcast(Out(SC_CURRENTSEAT) << turn_);
    if (pending_ != 0) river_.push_back(pending_);
    pending_ = 0;
    ApplyAutoOff(turn_);
    if (Controlled(turn_))
        Schedule(Next::Draw);
    else
        SetWait(Stage::Draw, 1u << turn_, config_.TurnMs());
}

void TableEngine::DoDraw() {
    if (wall_.Shown() == 0) {
        DrawnHand();
        return;
    }
    const TileCode t = wall_.TakeFront();
    InsertTileSorted(seats_[turn_].tiles.hand, t);
    lastTile_[turn_] = t;
    SendSplit(turn_, Out(SC_DRAWTILE) << t, Out(SC_DRAWTILE));
    if (IsFlower(t))
        LayFlower(turn_, t);
    else
        Schedule(Next::Act);
}

void TableEngine::Replace() {
    const int seat = replaceSeat_;
    const TileCode t = wall_.TakeBack();
    InsertTileSorted(seats_[seat].tiles.hand, t);
    lastTile_[seat] = t;
    SendSeat(seat, Out(SC_RECRUITTILE) << t);
    if (flowerPhase_)
        Schedule(Next::FlowerNext);
    else if (IsFlower(t))
        LayFlower(seat, t);
    else
        Schedule(Next::Act);
}

// What the seat's client offers on its own turn; on automatic play (the client shows nothing)
// the same checks on its state.
Offers TableEngine::OwnTurnOffers(int seat) const {
    const ClientMirror& m = seats_[seat].mirror;
    if (!m.Viewer()) return m.GetPrompt() == ClientMirror::Prompt::MustAct ? m.LastOffers() : Offers();
    if (m.Rule().IsJustClaimed()) return Offers();
    return m.Rules().OwnTurn(m.Rule(), m.Rule().GetLastDrawn());
}

void TableEngine::AskAct() {
    if (!Controlled(turn_)) {
        SetWait(Stage::Act, 1u << turn_, config_.TurnMs());
        return;
    }
    const Move move = ComputerPlayer::OwnTurn(seats_[turn_].mirror.Rule(), OwnTurnOffers(turn_), checker_);
    ApplyOwnTurn(turn_, move, {});
}

void TableEngine::ApplyOwnTurn(int seat, const Move& move, std::string_view fans) {
    waiting_ = 0;
    deadline_ = -1;
    switch (move.code) {
    case CS_BUHUA: LayFlower(seat, move.tile[0]); return;
    case CS_HUPAI: {
        const ClientMirror& m = seats_[seat].mirror;
        const WinCheck w = m.Rules().CheckWin(m.Rule(), 0);
        if (!fans.empty()) CheckFans(seat, w.fans, fans);
        claim_ = ClaimWindow();
        claim_.from = seat;
        claim_.offers[seat].win = w;
        Win({seat}, ClaimKind::Discard, true);
        return;
    }
    case CS_ANGANG:
        if (ConcealedKong(seat, move.tile)) return;
        break;
    case CS_BUGANG:
        if (AddedKong(seat, move.tile[0])) return;
        break;
    case CS_DROPTILE:
        seats_[seat].declare = move.declare ? move.declare : seats_[seat].declare;
        if (Discard(seat, move.tile[0])) return;
        break;
    default: break;
    }
    // A computer move the table cannot make (it never should): discard instead.
    Note("computer move " + std::to_string(move.code) + " not possible for seat " + std::to_string(seat));
    Discard(seat, ComputerPlayer::BestDiscard(seats_[seat].mirror.Rule()));
}

bool TableEngine::Discard(int seat, TileCode tile) {
    SeatTiles& t = seats_[seat].tiles;
    if (!IsValidTile(tile) || IsFlower(tile) || Holds(t.hand, tile) == 0) return false;
    RemoveTile(t.hand, tile);
    const int declare = seats_[seat].declare;
    seats_[seat].declare = 0;
    if ((declare == 3 || declare == 4) && seats_[seat].mirror.Rule().GetTing(seat) == 0) {
        if (Shanten(CountKinds(t.hand), static_cast<int>(t.melds.size())) == 0)
            Broadcast(Out(SC_TINGPAI) << (declare == 3 ? 1 : 2));
        else
            Note("ready hand declared by seat " + std::to_string(seat) + " is not ready: not announced");
    }
    Broadcast(Out(SC_DROPTILE) << tile);
    pending_ = tile;
    OpenClaims(ClaimKind::Discard, seat, tile);
    return true;
}

bool TableEngine::ConcealedKong(int seat, const TileCode* tiles) {
    SeatTiles& t = seats_[seat].tiles;
    if (!HoldsAll(t.hand, tiles, 4) || !HandChecker::IsQuad(tiles[0], tiles[1], tiles[2], tiles[3]) ||
        t.melds.size() >= static_cast<size_t>(MAX_MELDS) || wall_.Shown() == 0)
        return false;
    RemoveAll(t.hand, tiles, 4);
    t.melds.push_back(MeldRecord(MELD_ANGANG, tiles[0], tiles[1], tiles[2], tiles[3]));
    wall_.CountBack();
    SendSplit(seat, Out(SC_ANGANG) << tiles[0] << tiles[1] << tiles[2] << tiles[3], Out(SC_ANGANG));
    replaceSeat_ = seat;
    Schedule(Next::Replace);
    return true;
}

bool TableEngine::AddedKong(int seat, TileCode tile) {
    SeatTiles& t = seats_[seat].tiles;
    auto pung = std::find_if(t.melds.begin(), t.melds.end(),
                             [tile](const MeldRecord& m) { return m.type == MELD_PENG && IsSameKind(m.tile[0], tile); });
    if (pung == t.melds.end() || Holds(t.hand, tile) == 0 || wall_.Shown() == 0) return false;
    RemoveTile(t.hand, tile);
    pung->type = MELD_BUGANG;
    pung->tile[3] = tile;
    wall_.CountBack();
    Broadcast(Out(SC_BUGANG) << tile);
    OpenClaims(ClaimKind::AddedKong, seat, tile);
    return true;
}

// ---- claims ----------------------------------------------------------------------------

Offers TableEngine::OffersFor(int seat, ClaimKind kind, TileCode tile) const {
    const ClientMirror& m = seats_[seat].mirror;
    if (!m.Viewer()) return m.GetPrompt() == ClientMirror::Prompt::Claim ? m.LastOffers() : Offers();
    const OfferRules rules = m.Rules();
    switch (kind) {
    case ClaimKind::Discard: return rules.OnDiscard(m.Rule(), tile);
    case ClaimKind::AddedKong: return rules.OnKong(m.Rule(), tile, false);
    case ClaimKind::ConcealedKong: return rules.OnKong(m.Rule(), tile, true);
    case ClaimKind::Flower: return rules.OnFlower(m.Rule());
    }
    return Offers();
}

void TableEngine::OpenClaims(ClaimKind kind, int from, TileCode tile, bool wallWasEmpty) {
    claim_ = ClaimWindow();
    claim_.kind = kind;
    claim_.from = from;
    claim_.tile = tile;
    claim_.wallWasEmpty = wallWasEmpty;
    unsigned wait = 0;
    for (int s = 0; s < kSeats; ++s) {
        if (s == from) continue;
        const Offers o = OffersFor(s, kind, tile);
        claim_.offers[s] = o;
        Answer& a = claim_.answers[s];
        if (!o.AnyClaim()) {
            a.code = CS_PASS;
            continue;
        }
        if (!Controlled(s)) {
            wait |= 1u << s;
            continue;
        }
        const Move move = kind == ClaimKind::Discard
                              ? ComputerPlayer::OnDiscard(seats_[s].mirror.Rule(), o, tile, checker_)
                              : ComputerPlayer::OnRob(o);
        a.code = move.code ? move.code : CS_PASS;
        std::copy(move.tile, move.tile + 3, a.tile);
        seats_[s].mirror.Answered(a.code);
    }
    SetWait(Stage::Claims, wait, config_.ClaimMs());
}

bool TableEngine::ValidClaim(int seat, const Answer& a, std::string& why) const {
    const Offers& o = claim_.offers[seat];
    const std::vector<TileCode>& hand = seats_[seat].tiles.hand;
    const TileCode t = claim_.tile;
    switch (a.code) {
    case CS_PASS: return true;
    case CS_HUPAI:
        if (!o.hu) why = "a win the checks refuse";
        return o.hu;
    case CS_CHIPAI:
        if (claim_.kind != ClaimKind::Discard || !o.chi) why = "a chow not offered (only the next seat chows)";
        else if (!HoldsAll(hand, a.tile, 2) || !HandChecker::IsRun(a.tile[0], t, a.tile[1])) why = "tiles not held or no run";
        return why.empty();
    case CS_PENGPAI:
        if (claim_.kind != ClaimKind::Discard || !o.peng) why = "a pung not offered";
        else if (!HoldsAll(hand, a.tile, 2) || !HandChecker::IsTriplet(a.tile[0], a.tile[1], t)) why = "tiles not held or no pung";
        return why.empty();
    case CS_MINGGANG:
        if (claim_.kind != ClaimKind::Discard || !o.mingGang) why = "a kong not offered";
        else if (!HoldsAll(hand, a.tile, 3) || !HandChecker::IsQuad(a.tile[0], a.tile[1], a.tile[2], t)) why = "tiles not held or no kong";
        return why.empty();
    default: why = "not a claim"; return false;
    }
}

void TableEngine::OnClaimAnswer(Player& p, const Message& m, std::string_view text) {
    const int seat = p.seat;
    Answer a;
    a.code = m.code;
    const int tiles = m.code == CS_CHIPAI || m.code == CS_PENGPAI ? 2 : m.code == CS_MINGGANG ? 3 : 0;
    std::string why;
    if (tiles > 0 && !ParseTiles(m, tiles, a.tile)) why = "tiles not numbers or not tiles";
    if (why.empty()) ValidClaim(seat, a, why);
    if (!why.empty()) {
        Refuse(&p, text, why + ": taken as a pass");
        a = Answer();
        a.code = CS_PASS;
    }
    if (a.code == CS_HUPAI) CheckFans(seat, claim_.offers[seat].win.fans, m.rest);
    claim_.answers[seat] = a;
    seats_[seat].mirror.Answered(a.code);
    waiting_ &= ~(1u << seat);
    if (waiting_ == 0) Expired();
}

void TableEngine::Resolve() {
    const int from = claim_.from;
    std::vector<int> winners;
    for (int i = 1; i < kSeats; ++i) {
        const int s = (from + i) & 3;
        if (claim_.answers[s].code == CS_HUPAI) winners.push_back(s);
    }
    if (!winners.empty()) {
        Win(winners, claim_.kind, false);
        return;
    }
    if (claim_.kind != ClaimKind::Discard) {
        if (claim_.kind == ClaimKind::Flower && claim_.wallWasEmpty) {
            DrawnHand();
            return;
        }
        replaceSeat_ = from;
        Schedule(Next::Replace);
        return;
    }
    for (int code : {CS_MINGGANG, CS_PENGPAI, CS_CHIPAI})
        for (int i = 1; i < kSeats; ++i) {
            const int s = (from + i) & 3;
            if (claim_.answers[s].code == code) {
                MakeMeld(s, claim_.answers[s]);
                return;
            }
        }
    turn_ = (from + 1) & 3;
    Schedule(Next::BeginTurn);
}

void TableEngine::MakeMeld(int seat, const Answer& a) {
    const TileCode t = pending_;
    pending_ = 0;
    SeatTiles& tiles = seats_[seat].tiles;
    const int n = a.code == CS_MINGGANG ? 3 : 2;
    RemoveAll(tiles.hand, a.tile, n);
    const int type = a.code == CS_CHIPAI ? MELD_CHI : a.code == CS_PENGPAI ? MELD_PENG : MELD_MINGGANG;
    MeldRecord meld(type, a.tile[0], t, a.tile[1], n == 3 ? a.tile[2] : 0);
    if (type == MELD_CHI) meld.tile[3] = std::min({a.tile[0], t, a.tile[1]});
    tiles.melds.push_back(meld);
    const int sc = a.code == CS_CHIPAI ? SC_CHIPAI : a.code == CS_PENGPAI ? SC_PENGPAI : SC_MINGGANG;
    turn_ = seat;
    Broadcast(Out(SC_CURRENTSEAT) << seat << sc);
    Out o(sc);
    for (int i = 0; i < n; ++i) o << a.tile[i];
    if (type == MELD_MINGGANG) wall_.CountBack();
    Broadcast(o);
    if (type == MELD_MINGGANG) {
        replaceSeat_ = seat;
        Schedule(Next::Replace);
    } else {
        Schedule(Next::Act);
    }
}

// ---- a human's play requests -------------------------------------------------------------

void TableEngine::OnPlay(Player& p, const Message& m, std::string_view text) {
    const int seat = p.seat;
    if (seat < 0 || p.type != TYPE_GAMER) {
        Refuse(&p, text, "play request from a player without a seat");
        return;
    }
    if (paused_) {
        Refuse(&p, text, "the table is paused");
        return;
    }
    const bool mine = (waiting_ & (1u << seat)) != 0;
    if (m.code == CS_PASS && !(stage_ == Stage::Claims && mine)) {
        Note("pass ignored (nothing to pass): seat " + std::to_string(seat));
        return;
    }
    if (!mine || Controlled(seat)) {
        Refuse(&p, text, "out of turn");
        return;
    }
    if (stage_ == Stage::Claims) {
        if (m.code == CS_CHIPAI || m.code == CS_PENGPAI || m.code == CS_MINGGANG || m.code == CS_HUPAI ||
            m.code == CS_PASS)
            OnClaimAnswer(p, m, text);
        else
            Refuse(&p, text, "not a claim while others' claims are open");
        return;
    }
    const SeatTiles& tiles = seats_[seat].tiles;
    const TEVORule& rule = seats_[seat].mirror.Rule();
    TileCode t[4] = {};
    int declare = 0;
    std::string why;
    switch (m.code) {
    case CS_DRAWTILE:
        if (stage_ != Stage::Draw) break;
        waiting_ = 0;
        deadline_ = -1;
        Schedule(Next::Draw);
        return;
    case CS_BUHUA:
        if ((stage_ != Stage::Flowers && stage_ != Stage::Act) || !ParseTiles(m, 1, t) || !IsFlower(t[0]) ||
            Holds(tiles.hand, t[0]) == 0)
            break;
        waiting_ = 0;
        deadline_ = -1;
        LayFlower(seat, t[0]);
        return;
    case CS_DECLARE:
        if (stage_ != Stage::Act || m.count != 1 || !ToInt(m.fields[0], declare) || (declare != 3 && declare != 4)) break;
        seats_[seat].declare = declare;
        return;
    case CS_DROPTILE:
        if (stage_ != Stage::Act || !ParseTiles(m, 1, t) || IsFlower(t[0]) || Holds(tiles.hand, t[0]) == 0) break;
        ApplyOwnTurn(seat, Move{CS_DROPTILE, {t[0]}, 0}, {});
        return;
    case CS_ANGANG:
        if (stage_ != Stage::Act || !ParseTiles(m, 4, t) || rule.IsJustClaimed()) break;
        if (rule.GetTing(seat) != 0 && !IsSameKind(t[0], rule.GetLastDrawn())) break;
        if (!HoldsAll(tiles.hand, t, 4) || !HandChecker::IsQuad(t[0], t[1], t[2], t[3]) || wall_.Shown() == 0) break;
        ApplyOwnTurn(seat, Move{CS_ANGANG, {t[0], t[1], t[2], t[3]}, 0}, {});
        return;
    case CS_BUGANG:
        if (stage_ != Stage::Act || !ParseTiles(m, 1, t) || rule.IsJustClaimed() || wall_.Shown() == 0) break;
        if (rule.GetTing(seat) != 0 && t[0] != rule.GetLastDrawn()) break;
        if (!checker_.FindBuGang(t[0], tiles.melds, nullptr) || Holds(tiles.hand, t[0]) == 0) break;
        ApplyOwnTurn(seat, Move{CS_BUGANG, {t[0]}, 0}, {});
        return;
    case CS_HUPAI: {
        if (stage_ != Stage::Act) break;
        const ClientMirror& mirror = seats_[seat].mirror;
        if (mirror.Rule().IsJustClaimed() || !mirror.Rules().CheckWin(mirror.Rule(), 0).offered) {
            why = "a self-drawn win the checks refuse";
            break;
        }
        ApplyOwnTurn(seat, Move{CS_HUPAI, {}, 0}, m.rest);
        return;
    }
    default: break;
    }
    Refuse(&p, text, why.empty() ? "not possible now, or tiles the seat does not hold" : why);
}

}  // namespace table
