// Turns: the draw, the own turn (discard, kongs, self-drawn win, flowers) and replacements.
#include <algorithm>

#include "table_server/HandShape.h"
#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"
#include "table_server/TileLists.h"

namespace table {

// A discard still pending when the next turn begins goes to the river here; 0 means there is none.
// A controlled seat draws by schedule, any other is waited for through a one-bit seat mask: seat 2
// gives 4.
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
    // Tests the shown count, not the real wall, which still has tiles at this point.
    if (wall_.Shown() == 0) {
        DrawnHand();
        return;
    }
    const TileCode t = wall_.TakeFront();
    InsertTileSorted(seats_[turn_].tiles.hand, t);
    lastTile_[turn_] = t;
    // The form with the tile is for the drawing seat; the bare one does not reveal it to the
    // others.
    SendSplit(turn_, Out(SC_DRAWTILE) << t, Out(SC_DRAWTILE));
    if (IsFlower(t))
        LayFlower(turn_, t);
    else
        Schedule(Next::Act);
}

// Needs replaceSeat_ set before the step is scheduled. The shown count is not touched, because
// CountBack ran with the kong. During the flower phase even a drawn flower goes to FlowerNext
// instead of being laid at once.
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
    // A seat that has just claimed has drawn nothing, so there is no drawn tile to base offers on.
    if (m.Rule().IsJustClaimed()) return Offers();
    return m.Rules().OwnTurn(m.Rule(), m.Rule().GetLastDrawn());
}

void TableEngine::AskAct() {
    if (!Controlled(turn_)) {
        SetWait(Stage::Act, 1u << turn_, config_.TurnMs());
        return;
    }
    // The move is applied at once, with empty fans, so a computer win skips CheckFans.
    const Move move = ComputerPlayer::OwnTurn(seats_[turn_].mirror.Rule(), OwnTurnOffers(turn_), checker_);
    ApplyOwnTurn(turn_, move, {});
}

void TableEngine::ApplyOwnTurn(int seat, const Move& move, std::string_view fans) {
    // Cleared before the move, because the move may schedule a step or open claims, and clearing
    // afterwards could wipe what those set.
    waiting_ = 0;
    deadline_ = -1;
    switch (move.code) {
    case CS_BUHUA: LayFlower(seat, move.tile[0]); return;
    case CS_HUPAI: {
        const ClientMirror& m = seats_[seat].mirror;
        // The win that counts is worked out from the seat's mirror; the fans text is only handed
        // to CheckFans. Resetting claim_ keeps offers of an earlier window out of this win, and
        // the winner is its own source.
        const WinCheck w = m.Rules().CheckWin(m.Rule(), 0);
        if (!fans.empty()) CheckFans(seat, w.fans, fans);
        claim_ = ClaimWindow();
        claim_.from = seat;
        claim_.offers[seat].win = w;
        Win({seat}, true);
        return;
    }
    case CS_ANGANG:
        if (ConcealedKong(seat, move.tile)) return;
        break;
    case CS_BUGANG:
        if (AddedKong(seat, move.tile[0])) return;
        break;
    case CS_DROPTILE:
        // A declaration in the move replaces the stored one, and 0 keeps it. Discard then uses it
        // up.
        seats_[seat].declare = move.declare ? move.declare : seats_[seat].declare;
        if (Discard(seat, move.tile[0])) return;
        break;
    default: break;
    }
    // A computer move the table cannot make (it never should): discard instead.
    Note("computer move " + std::to_string(move.code) + " not possible for seat " + std::to_string(seat));
    // The kong and discard helpers return false before changing anything, so the hand is still
    // whole here. The wait is already cleared, so this discard is what moves the turn on.
    Discard(seat, ComputerPlayer::BestDiscard(seats_[seat].mirror.Rule()));
}

bool TableEngine::Discard(int seat, TileCode tile) {
    SeatTiles& t = seats_[seat].tiles;
    if (!IsValidTile(tile) || IsFlower(tile) || Holds(t.hand, tile) == 0) return false;
    RemoveTile(t.hand, tile);
    // Used up by this discard even when no announcement follows.
    const int declare = seats_[seat].declare;
    seats_[seat].declare = 0;
    if ((declare == 3 || declare == 4) && seats_[seat].mirror.Rule().GetTing(seat) == 0) {
        // Counted after the tile has left the hand, since readiness is about the tiles kept.
        // Declarations 3 and 4 go out as 1 and 2, ahead of the discard message.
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
    // HoldsAll counts repeats, so one held tile named four times does not pass. With a shown count
    // of 0 no replacement is due, so the kong is refused.
    if (!HoldsAll(t.hand, tiles, 4) || !HandChecker::IsQuad(tiles[0], tiles[1], tiles[2], tiles[3]) ||
        t.melds.size() >= static_cast<size_t>(MAX_MELDS) || wall_.Shown() == 0)
        return false;
    RemoveAll(t.hand, tiles, 4);
    t.melds.push_back(MeldRecord(MELD_ANGANG, tiles[0], tiles[1], tiles[2], tiles[3]));
    // Counted now because TakeBack will not do it. No claims are opened: the replacement follows
    // directly.
    wall_.CountBack();
    SendSplit(seat, Out(SC_ANGANG) << tiles[0] << tiles[1] << tiles[2] << tiles[3], Out(SC_ANGANG));
    replaceSeat_ = seat;
    Schedule(Next::Replace);
    return true;
}

bool TableEngine::AddedKong(int seat, TileCode tile) {
    SeatTiles& t = seats_[seat].tiles;
    // The pung is matched by kind, but the hand must hold the exact tile code.
    auto pung = std::find_if(t.melds.begin(), t.melds.end(),
                             [tile](const MeldRecord& m) { return m.type == MELD_PENG && IsSameKind(m.tile[0], tile); });
    if (pung == t.melds.end() || Holds(t.hand, tile) == 0 || wall_.Shown() == 0) return false;
    RemoveTile(t.hand, tile);
    pung->type = MELD_BUGANG;
    pung->tile[3] = tile;
    wall_.CountBack();
    Broadcast(Out(SC_BUGANG) << tile);
    // Claims come before the replacement, so unlike ConcealedKong nothing is scheduled here.
    OpenClaims(ClaimKind::AddedKong, seat, tile);
    return true;
}

}  // namespace table
