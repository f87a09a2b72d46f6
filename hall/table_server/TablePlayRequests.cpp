// A human player's play requests, checked against the seat's turn and tiles.
#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"
#include "table_server/TileLists.h"

namespace table {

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
        // The client also passes when an action bar of its own turn closes.
        Note("pass ignored (nothing to pass): seat " + std::to_string(seat));
        return;
    }
    if (!mine || Controlled(seat)) {
        Refuse(&p, text, "out of turn");
        return;
    }
    if (stage_ != Stage::Claims) {
        OnOwnTurnRequest(p, m, text);
        return;
    }
    if (m.code == CS_CHIPAI || m.code == CS_PENGPAI || m.code == CS_MINGGANG || m.code == CS_HUPAI || m.code == CS_PASS)
        OnClaimAnswer(p, m, text);
    else
        Refuse(&p, text, "not a claim while others' claims are open");
}

// A kong of `tile`'s kind on the own turn: never right after a chow or pung, never at the
// wall's end, and in a ready hand only with the tile just drawn.
bool TableEngine::KongAllowed(int seat, TileCode tile, bool sameTile) const {
    const TEVORule& rule = seats_[seat].mirror.Rule();
    if (rule.IsJustClaimed() || wall_.Shown() == 0) return false;
    if (rule.GetTing(seat) == 0) return true;
    return sameTile ? tile == rule.GetLastDrawn() : IsSameKind(tile, rule.GetLastDrawn());
}

// The request as the move it makes now; code 0 when it makes none.
Move TableEngine::OwnTurnMove(int seat, const Message& m, std::string& why) const {
    Move move;
    TileCode* t = move.tile;
    const SeatTiles& tiles = seats_[seat].tiles;
    const bool acting = stage_ == Stage::Act;
    bool ok = false;
    switch (m.code) {
    case CS_DRAWTILE: ok = stage_ == Stage::Draw; break;
    case CS_BUHUA:
        ok = (acting || stage_ == Stage::Flowers) && ParseTiles(m, 1, t) && IsFlower(t[0]) && Holds(tiles.hand, t[0]);
        break;
    case CS_DECLARE:
        ok = acting && m.count == 1 && ToInt(m.fields[0], move.declare) && (move.declare == 3 || move.declare == 4);
        break;
    case CS_DROPTILE: ok = acting && ParseTiles(m, 1, t) && !IsFlower(t[0]) && Holds(tiles.hand, t[0]); break;
    case CS_ANGANG:
        ok = acting && ParseTiles(m, 4, t) && KongAllowed(seat, t[0], false) && HoldsAll(tiles.hand, t, 4) &&
             HandChecker::IsQuad(t[0], t[1], t[2], t[3]);
        break;
    case CS_BUGANG:
        ok = acting && ParseTiles(m, 1, t) && KongAllowed(seat, t[0], true) && Holds(tiles.hand, t[0]) &&
             checker_.FindBuGang(t[0], tiles.melds, nullptr);
        break;
    case CS_HUPAI: {
        const ClientMirror& mirror = seats_[seat].mirror;
        ok = acting && !mirror.Rule().IsJustClaimed() && mirror.Rules().CheckWin(mirror.Rule(), 0).offered;
        if (acting && !ok) why = "a self-drawn win the checks refuse";
        break;
    }
    default: break;
    }
    if (ok) move.code = m.code;
    return move;
}

void TableEngine::OnOwnTurnRequest(Player& p, const Message& m, std::string_view text) {
    const int seat = p.seat;
    std::string why;
    const Move move = OwnTurnMove(seat, m, why);
    switch (move.code) {
    case 0: Refuse(&p, text, why.empty() ? "not possible now, or tiles the seat does not hold" : why); return;
    case CS_DECLARE: seats_[seat].declare = move.declare; return;
    case CS_DRAWTILE:
        waiting_ = 0;
        deadline_ = -1;
        Schedule(Next::Draw);
        return;
    case CS_BUHUA:
        waiting_ = 0;
        deadline_ = -1;
        LayFlower(seat, move.tile[0]);
        return;
    default: ApplyOwnTurn(seat, move, move.code == CS_HUPAI ? m.rest : std::string_view()); return;
    }
}

}  // namespace table
