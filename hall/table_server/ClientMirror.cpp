/*
 * Replays server messages on a local copy of the rules state, so that it holds what the client at
 * one seat knows and is being asked. Apply parses a message, drops gated ones until the player
 * type is known, and Dispatch passes the rest to a handler. Handlers first change rule_ and then
 * work out prompt_ and offers_ from the result, so messages must be applied in the order they were
 * sent. An open claim bar ends either through Answered or through the next turn change, and both
 * record what was declined. While viewer_ is set, no new offers are worked out.
 */
#include "table_server/ClientMirror.h"

#include <algorithm>

namespace table {

namespace {

// The wall holds only zeros, since the tiles are unknown here; its size is what counts. A deal
// takes it from 136 to 83.
constexpr int kWallPictures = 136;
constexpr int kDealtTiles = 53;

// Codes the client ignores until it knows its player type.
bool IsGated(int code) {
    // Tests ranges of code numbers, so renumbering or inserting codes changes which messages are
    // held back.
    return (code >= SC_STARTGAME && code <= SC_ENDGAME) || code == SC_ASSIGNSEAT ||
           (code >= SC_MENFENG && code <= SC_HUAPAI) || (code >= SC_HUPAI && code <= SC_TONE) || code == SC_EMOTION;
}

// Appends instead of replacing, so the count is right only when the wall is empty beforehand.
void FillWall(TEVORule& rule) { rule.GetWall().insert(rule.GetWall().end(), kWallPictures, 0); }

}  // namespace

ClientMirror::ClientMirror(std::string uid) : uid_(std::move(uid)) {}

void ClientMirror::TakeWall() {
    if (!rule_.GetWall().empty()) rule_.GetWall().pop_back();
}

// The order decides when several are set: a flower or kong tile comes before a discard that is
// still recorded.
TileCode ClientMirror::ClaimTile() const {
    if (rule_.GetLastFlower() != 0) return rule_.GetLastFlower();
    if (rule_.GetKongTile() != 0) return rule_.GetKongTile();
    return rule_.GetLastDiscard();
}

void ClientMirror::Apply(std::string_view text) {
    Message m;
    if (!ParseMessage(text, m)) return;
    if (IsGated(m.code) && !typeKnown_) return;
    Dispatch(m);
}

// prompt_ becomes Claim even when nothing can be claimed; only barOpen_ tells whether there is
// something to answer.
void ClientMirror::OpenBar(const Offers& o, Prompt p) {
    offers_ = o;
    prompt_ = p;
    barOpen_ = p == Prompt::Claim && o.AnyClaim();
}

// When a win and a pung were both on offer, only the win is recorded as passed over. Answered
// differs: a pass there records both.
void ClientMirror::CloseBar(bool cancelled) {
    if (!barOpen_) return;
    barOpen_ = false;
    if (!cancelled) return;
    // Closed without an answer: a declined win wins over a declined pung.
    if (offers_.hu && !rule_.IsMyTurn())
        rule_.AddGuoShui(rule_.GetMySeat(), ClaimTile());
    else if (offers_.peng)
        rule_.SetPassedPeng(rule_.GetMySeat(), rule_.GetLastDiscard());
}

// Does nothing without an open bar, so a late or repeated answer cannot record a second refusal.
// Claiming the pung while a win was offered still records the declined win.
void ClientMirror::Answered(int code) {
    if (!barOpen_) return;
    barOpen_ = false;
    if (offers_.hu && code != CS_HUPAI && !rule_.IsMyTurn()) rule_.AddGuoShui(rule_.GetMySeat(), ClaimTile());
    if (offers_.peng && code != CS_PENGPAI) rule_.SetPassedPeng(rule_.GetMySeat(), rule_.GetLastDiscard());
}

void ClientMirror::OnCurrentSeat(int seat, int reason) {
    // Has to run before the seat changes and offers_ is cleared, because it judges the refusal by
    // the old turn and the old offers.
    CloseBar(true);
    rule_.SetCurrentSeat(seat);
    // The turn passed on normally, so nobody took the last discard and it goes to the river. With
    // another reason it is left alone.
    if (reason == SC_CURRENTSEAT && rule_.GetLastDiscard() != 0) rule_.AddToRiver(rule_.GetLastDiscard());
    offers_ = Offers();
    prompt_ = Prompt::None;
    if (!MyTurn() || reason != SC_CURRENTSEAT || viewer_) return;
    if (!rule_.IsBuHuaEnd()) {
        prompt_ = Prompt::FlowerPhase;
    } else if (rule_.NeedDiscard()) {
        offers_ = Rules().OwnTurn(rule_, rule_.GetLastDrawn());
        prompt_ = Prompt::MustAct;
    } else {
        prompt_ = Prompt::MayDraw;
    }
}

void ClientMirror::OnDrawTile(const Message& m) {
    TakeWall();
    // Without exactly one field the tile is unknown: the wall still shrinks, but no tile is added
    // to a hand.
    const TileCode tile = m.count == 1 ? FieldInt(m, 0) : 0;
    if (tile != 0) rule_.DrawTile(tile);
    if (!MyTurn()) return;
    prompt_ = Prompt::MustAct;
    offers_ = Offers();
    if (viewer_) return;
    offers_ = Rules().OwnTurn(rule_, tile);
    // The hand is complete but the win is not on offer, so the tile is recorded as passed over.
    if (offers_.win.complete && !offers_.win.offered) rule_.AddGuoShui(rule_.GetMySeat(), tile);
}

void ClientMirror::OnDropTile(TileCode tile) {
    offers_ = Offers();
    prompt_ = Prompt::None;
    barOpen_ = false;
    if (MyTurn()) {
        const std::vector<TileCode>& hand = rule_.GetHand(rule_.GetMySeat());
        // Checked before DropTile, since hand refers to the live hand and the drop would change
        // it. Breaking up a complete hand counts as passing over a win on that tile.
        const bool wasComplete = checker_.CanWin(static_cast<int>(hand.size()), hand.data());
        if (rule_.DropTile(tile) && wasComplete) rule_.AddGuoShui(rule_.GetMySeat(), tile);
        return;
    }
    rule_.DropTile(tile);
    if (viewer_ || !TEVORule::IsSeat(rule_.GetMySeat())) return;
    Offers o = Rules().OnDiscard(rule_, tile);
    if (o.win.complete && !o.win.offered) rule_.AddGuoShui(rule_.GetMySeat(), tile);
    OpenBar(o, Prompt::Claim);
}

// The replacement tile does not shorten the wall here, because the flower or kong that called for
// it has already done so. During the opening flower phase it brings no prompt.
void ClientMirror::OnRecruitTile(TileCode tile) {
    if (!rule_.IsBuHuaEnd()) {
        rule_.RecruitTile(tile, false);
        return;
    }
    rule_.RecruitTile(tile, true);
    if (!MyTurn()) return;
    prompt_ = Prompt::MustAct;
    offers_ = Offers();
    if (!viewer_) offers_ = Rules().OwnTurn(rule_, tile);
}

void ClientMirror::OnBuHua(TileCode tile) {
    offers_ = Offers();
    prompt_ = Prompt::None;
    if (!rule_.BuHua(tile)) return;  // the client changes nothing for a flower it refuses
    TakeWall();
    if (viewer_ || MyTurn() || !TEVORule::IsSeat(rule_.GetMySeat())) return;
    OpenBar(Rules().OnFlower(rule_), Prompt::Claim);
}

void ClientMirror::OnClaim(int code, const Message& m) {
    const TileCode claimed = rule_.GetLastDiscard();
    if (claimed == 0) return;
    bool made = false;
    if (code == SC_CHIPAI) made = rule_.ChiPai(claimed, FieldInt(m, 0), FieldInt(m, 1));
    if (code == SC_PENGPAI) made = rule_.PengPai(claimed, FieldInt(m, 0), FieldInt(m, 1));
    if (code == SC_MINGGANG && (made = rule_.MingGang(claimed, FieldInt(m, 0), FieldInt(m, 1), FieldInt(m, 2))))
        TakeWall();
    offers_ = Offers();
    // After a chow or pung the seat must discard at once. A kong leaves no prompt until its
    // replacement tile arrives through OnRecruitTile.
    prompt_ = made && MyTurn() && code != SC_MINGGANG ? Prompt::MustAct : Prompt::None;
}

void ClientMirror::OnAnGang(const Message& m) {
    // A kong not sent as four known tiles is kept as hidden tiles. As its kind is unknown, no one
    // is prompted to win on it.
    const TileCode t0 = m.count == 4 ? FieldInt(m, 0) : 0;
    offers_ = Offers();
    prompt_ = Prompt::None;
    if (t0 == 0) {
        if (rule_.AnGang(HIDDEN_TILE, HIDDEN_TILE, HIDDEN_TILE, HIDDEN_TILE)) TakeWall();
        return;
    }
    if (!rule_.AnGang(t0, FieldInt(m, 1), FieldInt(m, 2), FieldInt(m, 3))) return;
    TakeWall();
    if (MyTurn() || viewer_ || !TEVORule::IsSeat(rule_.GetMySeat())) return;
    OpenBar(Rules().OnKong(rule_, t0, true), Prompt::Claim);
}

void ClientMirror::OnBuGang(TileCode tile) {
    offers_ = Offers();
    prompt_ = Prompt::None;
    // Looks for a matching meld of the seat on turn first; without one neither the rules state nor
    // the wall changes.
    if (!checker_.FindBuGang(tile, rule_.GetMelds(rule_.GetCurrentSeat()), nullptr) || !rule_.BuGang(tile)) return;
    TakeWall();
    if (MyTurn() || viewer_ || !TEVORule::IsSeat(rule_.GetMySeat())) return;
    OpenBar(Rules().OnKong(rule_, tile, false), Prompt::Claim);
}

void ClientMirror::OnHuPai(const Message& m) {
    // The bar is shut directly rather than through CloseBar, so a hand that ends records no
    // declined claim.
    barOpen_ = false;
    offers_ = Offers();
    prompt_ = Prompt::None;
    handOver_ = true;
    const int winner = FieldInt(m, 0);
    const TileCode tile = FieldInt(m, 1);
    // A tile in the message is the winner's own drawn tile. Zero means the win was made on another
    // seat's tile, which ClaimTile finds.
    if (tile != 0) {
        rule_.SetLastDrawn(tile);
        rule_.HuPai(winner, 0);
        return;
    }
    const TileCode won = ClaimTile();
    if (won != 0) rule_.HuPai(winner, won);
}

void ClientMirror::OnMelds(const Message& m) {
    const int seat = FieldInt(m, 0, -1);
    const int n = FieldInt(m, 1);
    if (!TEVORule::IsSeat(seat)) return;
    std::vector<MeldRecord>& melds = rule_.GetMelds(seat);
    melds.clear();
    int at = 2;
    for (int k = 0; k < n && at < m.count && melds.size() < static_cast<size_t>(MAX_MELDS); ++k) {
        MeldRecord r;
        r.type = FieldInt(m, at++);
        // The type sets how far the cursor moves: a kong takes 5 fields with its type, any other
        // meld 4. The test relies on the kong types being numbered next to each other.
        const int tiles = r.type >= MELD_ANGANG && r.type <= MELD_BUGANG ? 4 : 3;
        for (int j = 0; j < tiles && at < m.count; ++j) r.tile[j] = FieldInt(m, at++);
        if (r.type == MELD_CHI) r.tile[3] = std::min({r.tile[0], r.tile[1], r.tile[2]});  // as the client keeps it
        melds.push_back(r);
    }
}

// Field 2 is the wall count, field 3 the river length n, then come n river tiles and the last
// discard. With n = 2 the message needs at least 6 fields: 4 and 5 go to the river and 6, when
// present, is dropped as the live discard. A bad count leaves the state untouched.
void ClientMirror::OnRestore(const Message& m) {
    const int left = FieldInt(m, 2), n = FieldInt(m, 3);
    if (n < 0 || 4 + n >= m.count + 1 || left < 0 || left > kWallPictures) return;
    rule_.GetWall().assign(static_cast<size_t>(left), 0);
    for (int i = 0; i < n; ++i) {
        rule_.AddToRiver(FieldInt(m, 4 + i));
    }
    const TileCode last = FieldInt(m, 4 + n);
    if (last != 0) rule_.DropTile(last);
}

void ClientMirror::OnServerInfo(const Message& m) {
    if (m.count < 12) return;
    minimum_ = FieldInt(m, 1);
    rule_.SetFAN(minimum_, FieldInt(m, 2));
    rule_.SetDrawKeepsDealer(FieldInt(m, 11) <= 0);
}

void ClientMirror::Dispatch(const Message& m) {
    switch (m.code) {
    case SC_SERVERINFO: OnServerInfo(m); break;
    case SC_PLAYERTYPE:
        playerType_ = FieldInt(m, 0);
        typeKnown_ = true;
        if (playerType_ == TYPE_WATCHER) viewer_ = true;
        break;
    case SC_SCORE:
        // Values are numbered from 1 and fields from 0, so field 0 fills value[1]. A short list is
        // ignored as a whole.
        if (m.count >= FAN_ITEMS)
            for (int i = 1; i <= FAN_ITEMS; ++i) values_.value[i] = FieldInt(m, i - 1);
        break;
    case SC_TABLESTATUS:
        rule_.SetTableStatus(FieldInt(m, 0), FieldInt(m, 1), FieldInt(m, 2), FieldInt(m, 3), FieldInt(m, 4),
                             FieldInt(m, 5) > 0);
        break;
    case SC_STARTGAME:
        rule_.SetTableStatus(0, 0, 0, 0, 0, false);
        if (m.count >= 2) {
            minimum_ = FieldInt(m, 0);
            rule_.SetFAN(minimum_, FieldInt(m, 1));
        }
        if (playerType_ == TYPE_GAMER) viewer_ = false;
        FillWall(rule_);
        handOver_ = barOpen_ = false;
        prompt_ = Prompt::None;
        break;
    case SC_NEXTGAME:
        rule_.NextGame();
        rule_.ResetTable();
        FillWall(rule_);
        if (m.count >= 4) {
            rule_.SetDealer(FieldInt(m, 0));
            rule_.SetDealerRepeat(FieldInt(m, 1));
            rule_.SetRoundWind(FieldInt(m, 2));
            rule_.SetRoundCount(FieldInt(m, 3));
        }
        handOver_ = barOpen_ = false;
        prompt_ = Prompt::None;
        break;
    case SC_RESTART:
        rule_.ResetTable();
        handOver_ = barOpen_ = false;
        prompt_ = Prompt::None;
        break;
    case SC_DICE:
        for (int i = 0; i < 6 && i < FieldInt(m, 0) && i + 1 < m.count; ++i) dice_[i] = FieldInt(m, i + 1);
        break;
    case SC_ASSIGNSEAT:
        for (int i = 0; i < 4 && i < m.count; ++i)
            if (m.fields[i] == uid_) {
                rule_.SetMySeat(i);
                rule_.ResetTable();
            }
        rule_.GetWall().assign(kWallPictures, 0);  // a watcher's wall too starts full here
        break;
    case SC_MENFENG:
        // In a new cycle the seat winds are left until the deal, where the opposite test sets
        // them. Both use the dice total, so SC_DICE has to come first.
        if (!rule_.IsNewCycle()) rule_.SetMenFeng(rule_.GetDealer(), DiceTotal());
        break;
    case SC_DEALTILE: {
        TileCode tiles[MAX_HAND_TILES] = {};
        const int n = std::min(m.count, MAX_HAND_TILES);
        for (int i = 0; i < n; ++i) tiles[i] = FieldInt(m, i);
        if (rule_.IsNewCycle()) rule_.SetMenFeng(rule_.GetDealer(), DiceTotal());
        rule_.DealTile(tiles, n);
        // The whole table's deal leaves the wall, not just the tiles this seat was shown.
        for (int i = 0; i < kDealtTiles; ++i) TakeWall();
        break;
    }
    case SC_BUHUAEND: rule_.SetBuHuaEnd(); break;
    case SC_CURRENTSEAT: OnCurrentSeat(FieldInt(m, 0, -1), m.count >= 2 ? FieldInt(m, 1) : SC_CURRENTSEAT); break;
    case SC_DRAWTILE: OnDrawTile(m); break;
    case SC_DROPTILE: OnDropTile(FieldInt(m, 0)); break;
    case SC_RECRUITTILE: OnRecruitTile(FieldInt(m, 0)); break;
    case SC_BUHUA: OnBuHua(FieldInt(m, 0)); break;
    case SC_CHIPAI:
    case SC_PENGPAI:
    case SC_MINGGANG: OnClaim(m.code, m); break;
    case SC_ANGANG: OnAnGang(m); break;
    case SC_BUGANG: OnBuGang(FieldInt(m, 0)); break;
    case SC_TINGPAI: rule_.SetTing(rule_.GetCurrentSeat(), FieldInt(m, 0)); break;
    case SC_SHOUNEI: {
        TileCode tiles[MAX_HAND_TILES] = {};
        const int n = FieldInt(m, 1);
        // The count comes from the message, so it is checked against both the array and the fields
        // present before anything is copied.
        if (n < 0 || n > MAX_HAND_TILES || n > m.count - 2) break;
        for (int i = 0; i < n; ++i) tiles[i] = FieldInt(m, 2 + i);
        rule_.SetHand(FieldInt(m, 0, -1), n, tiles);
        break;
    }
    case SC_MENQIAN: OnMelds(m); break;
    case SC_HUAPAI: {
        const int seat = FieldInt(m, 0, -1), n = FieldInt(m, 1);
        if (!TEVORule::IsSeat(seat) || n < 0 || n > m.count - 2) break;
        std::vector<TileCode>& flowers = rule_.GetFlowers(seat);
        flowers.clear();
        for (int i = 0; i < n && i < MAX_FLOWERS; ++i) flowers.push_back(FieldInt(m, 2 + i));
        break;
    }
    case SC_TABLETILE: OnRestore(m); break;
    case SC_HUPAI: OnHuPai(m); break;
    case SC_HEJU:
    case SC_RESULT:
        handOver_ = true;
        barOpen_ = false;
        prompt_ = Prompt::None;
        break;
    case SC_AUTO: {
        const int seat = FieldInt(m, 0, -1);
        if (seat != rule_.GetMySeat() || playerType_ != TYPE_GAMER || !TEVORule::IsSeat(seat)) break;
        viewer_ = FieldInt(m, 1) != 0;
        // When automatic play ends in the middle of the seat's own turn, the turn is entered again
        // so that prompt and offers are worked out for the player.
        if (!viewer_ && MyTurn() && !handOver_ && rule_.IsBuHuaEnd()) OnCurrentSeat(seat, SC_CURRENTSEAT);
        break;
    }
    case SC_PAUSE:
        if (FieldInt(m, 1) != 0)
            viewer_ = true;
        else if (playerType_ == TYPE_GAMER)
            viewer_ = false;
        break;
    default: break;
    }
}

}  // namespace table
