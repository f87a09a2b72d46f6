// Claims on a discard, a kong or a flower: who may claim, the answers, the decision by
// priority and the meld made.
#include <algorithm>

#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"
#include "table_server/TileLists.h"

namespace table {

// For a seat whose mirror is not a Viewer, the offers are those the mirror kept with its claim
// prompt, or none without that prompt. Otherwise they are worked out afresh from the mirror's rule
// state and the kind of claim.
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

// Opens the window for the seats other than `from`. Seats without an offer pass at once,
// computer-controlled ones answer at once, and the rest are collected in a bit mask: seats 1 and 3
// give 2 + 8 = 10. With an empty mask SetWait ends the stage immediately.
void TableEngine::OpenClaims(ClaimKind kind, int from, TileCode tile, bool wallWasEmpty) {
    // The reset drops offers and answers of the previous claim, which Resolve could otherwise act
    // on.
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
        // Chow, pung and kong exist on a discard only; on a kong or flower a win is the single
        // claim possible, so the tile is not needed there.
        const Move move = kind == ClaimKind::Discard
                              ? ComputerPlayer::OnDiscard(seats_[s].mirror.Rule(), o, tile, checker_)
                              : ComputerPlayer::OnRob(o);
        // A zero code means the computer wants nothing.
        a.code = move.code ? move.code : CS_PASS;
        std::copy(move.tile, move.tile + 3, a.tile);
        seats_[s].mirror.Answered(a.code);
    }
    SetWait(Stage::Claims, wait, config_.ClaimMs());
}

// `why` must be empty on entry, since the meld cases return whether it still is. Both the offer
// and the tiles are checked: an offer says that some meld is possible, not that the tiles named
// are held and fit.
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

// Takes one seat's answer, replaces an invalid one by a pass so that the table is not held up, and
// closes the window with the last answer awaited.
void TableEngine::OnClaimAnswer(Player& p, const Message& m, std::string_view text) {
    const int seat = p.seat;
    Answer a;
    a.code = m.code;
    // The number of hand tiles the answer must name, without the claimed one.
    const int tiles = m.code == CS_CHIPAI || m.code == CS_PENGPAI ? 2 : m.code == CS_MINGGANG ? 3 : 0;
    std::string why;
    if (tiles > 0 && !ParseTiles(m, tiles, a.tile)) why = "tiles not numbers or not tiles";
    if (why.empty()) ValidClaim(seat, a, why);
    if (!why.empty()) {
        Refuse(&p, text, why + ": taken as a pass");
        // Starts from a blank answer so that no tiles of the refused claim remain.
        a = Answer();
        a.code = CS_PASS;
    }
    if (a.code == CS_HUPAI) CheckFans(seat, claim_.offers[seat].win.fans, m.rest);
    claim_.answers[seat] = a;
    seats_[seat].mirror.Answered(a.code);
    // With seats 1 and 3 awaited the mask goes from 10 to 8 on seat 1's answer and to 0 on seat
    // 3's.
    waiting_ &= ~(1u << seat);
    if (waiting_ == 0) Expired();
}

// Decides once the answers are in: wins first, then kong, pung and chow, and without a claim the
// play goes on.
void TableEngine::Resolve() {
    const int from = claim_.from;
    std::vector<int> winners;
    for (int i = 1; i < kSeats; ++i) {
        // Goes round from the seat after `from`: for from = 2 the order is 3, 0, 1. The mask 3
        // relies on four seats.
        const int s = (from + i) & 3;
        // Winners are gathered rather than stopping at the first, so several seats can win on one
        // tile.
        if (claim_.answers[s].code == CS_HUPAI) winners.push_back(s);
    }
    if (!winners.empty()) {
        Win(winners, false);
        return;
    }
    if (claim_.kind != ClaimKind::Discard) {
        // A flower needs a replacement tile; when the wall was already empty there is none, and
        // the hand ends drawn.
        if (claim_.kind == ClaimKind::Flower && claim_.wallWasEmpty) {
            DrawnHand();
            return;
        }
        replaceSeat_ = from;
        Schedule(Next::Replace);
        return;
    }
    // The kind is the outer loop, so it outranks the seat order: after seat 0's discard a pung by
    // seat 2 beats a chow by seat 1.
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

// Expects tiles already checked against the hand; it moves them with the pending discard into a
// meld and gives the claimer the turn.
void TableEngine::MakeMeld(int seat, const Answer& a) {
    const TileCode t = pending_;
    pending_ = 0;
    SeatTiles& tiles = seats_[seat].tiles;
    const int n = a.code == CS_MINGGANG ? 3 : 2;
    RemoveAll(tiles.hand, a.tile, n);
    const int type = a.code == CS_CHIPAI ? MELD_CHI : a.code == CS_PENGPAI ? MELD_PENG : MELD_MINGGANG;
    MeldRecord meld(type, a.tile[0], t, a.tile[1], n == 3 ? a.tile[2] : 0);
    // A chow leaves the fourth slot free, and it takes the lowest tile: 2 and 4 claiming a 3 are
    // stored as 2, 3, 4, 2.
    if (type == MELD_CHI) meld.tile[3] = std::min({a.tile[0], t, a.tile[1]});
    tiles.melds.push_back(meld);
    const int sc = a.code == CS_CHIPAI ? SC_CHIPAI : a.code == CS_PENGPAI ? SC_PENGPAI : SC_MINGGANG;
    turn_ = seat;
    Broadcast(Out(SC_CURRENTSEAT) << seat << sc);
    Out o(sc);
    for (int i = 0; i < n; ++i) o << a.tile[i];
    if (type == MELD_MINGGANG) wall_.CountBack();
    Broadcast(o);
    // A kong puts four tiles where a set has three, so its owner draws a replacement before
    // acting; after a chow or pung the seat acts without a draw.
    if (type == MELD_MINGGANG) {
        replaceSeat_ = seat;
        Schedule(Next::Replace);
    } else {
        Schedule(Next::Act);
    }
}

}  // namespace table
