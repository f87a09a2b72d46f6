/*
 * Keeps the state of one hand at a four-seat table and applies each event to it, from the deal
 * through draws, flowers, discards, claims and kongs to the win and the choice of the next dealer.
 * Event methods test everything before they change anything, so a refusal leaves the state as it
 * was. Draws, discards, claims and kongs act on m_nCurrentSeat, which they never move: the caller
 * sets it first. Where a seat's hand is not known, the event is recorded without looking for the
 * tiles in it. The last discard, kong tile and flower are remembered because a win by another seat
 * must name one of them.
 */
#include "rules/TEVORule.h"

#include <algorithm>

namespace {

bool IsWindRank(int w) { return w >= 0 && w <= 3; }
// A concealed kong may be reported face down.
bool IsKongTile(TileCode t) { return IsValidTile(t) || t == HIDDEN_TILE; }

}  // namespace

TEVORule::TEVORule() {
    std::fill(m_PassedPeng, m_PassedPeng + SEATS, NO_KIND);
    m_nMySeat = -1;
}

TEVORule::~TEVORule() = default;

// ---- setting up -------------------------------------------------------------------------

bool TEVORule::SetMySeat(int seat) {
    if (!IsSeat(seat)) return false;
    m_nMySeat = seat;
    m_bNewCycle = true;
    // Only the table position returns to its start; tiles, winners and flags of a hand are cleared
    // by ResetTable.
    m_nDealerRepeat = m_nRounds = m_nRoundWind = m_nDealer = m_nEastSeat = 0;
    return true;
}

bool TEVORule::SetTableStatus(int roundWind, int dealer, int eastSeat, int dealerRepeat, int currentSeat,
                              bool newCycle) {
    if (!IsWindRank(roundWind) || !IsSeat(dealer) || !IsSeat(eastSeat) || dealerRepeat < 0 || !IsSeat(currentSeat))
        return false;
    m_nRoundWind = roundWind;
    m_nDealer = dealer;
    m_nEastSeat = eastSeat;
    m_nDealerRepeat = dealerRepeat;
    m_nCurrentSeat = currentSeat;
    m_bNewCycle = newCycle;
    // A table set up this way has no own seat, so DealTile and RecruitTile refuse until SetMySeat;
    // SetHand can still fill each hand.
    m_nMySeat = -1;
    return true;
}

// Clears what belongs to a single hand and keeps dealer, round and repeat count. NextGame must run
// before this: it reads m_Winners, which is emptied here, and it settles the dealer who becomes
// the current seat.
void TEVORule::ResetTable() {
    m_nCurrentSeat = m_nDealer;
    m_nLastDrawn = m_nLastDiscard = m_nKongTile = m_nLastFlower = 0;
    m_Table.BiPai.clear();
    m_Discards.clear();
    for (int s = 0; s < SEATS; ++s) {
        m_Seats[s].hand.clear();
        m_Seats[s].melds.clear();
        m_Seats[s].flowers.clear();
        m_PassOver[s].clear();
        m_Ting[s] = 0;
        m_PassedPeng[s] = NO_KIND;
    }
    m_Winners.clear();
    m_Losers.clear();
    m_bFirstRound = true;
    m_bJustClaimed = m_bReplacement = m_bDoubleReplacement = m_bBuHuaEnd = m_bHandOver = false;
}

bool TEVORule::SetDealer(int seat) {
    if (!IsSeat(seat)) return false;
    m_nDealer = seat;
    return true;
}

bool TEVORule::SetDealerRepeat(int n) {
    if (n < 0) return false;
    m_nDealerRepeat = n;
    return true;
}

bool TEVORule::SetRoundWind(int wind) {
    if (!IsWindRank(wind)) return false;
    m_nRoundWind = wind;
    return true;
}

bool TEVORule::SetRoundCount(int n) {
    if (n < 0) return false;
    m_nRounds = n;
    return true;
}

bool TEVORule::SetMenFeng(int eastSeat, int diceTotal) {
    if (!IsSeat(eastSeat)) return false;
    m_nEastSeat = eastSeat;
    m_nDiceTotal = diceTotal;
    return true;
}

bool TEVORule::SetCurrentSeat(int seat) {
    if (!IsSeat(seat)) return false;
    m_nCurrentSeat = seat;
    return true;
}

bool TEVORule::SetTing(int seat, int state) {
    if (!IsSeat(seat) || state < 0 || state > 2) return false;
    m_Ting[seat] = state;
    return true;
}

bool TEVORule::SetLastDrawn(TileCode tile) {
    // Zero is accepted and stands for no drawn tile.
    if (tile != 0 && !IsValidTile(tile)) return false;
    m_nLastDrawn = tile;
    return true;
}

// ---- helpers ----------------------------------------------------------------------------

bool TEVORule::HasRoomFor(int seat, int tiles) const {
    const SeatTiles& s = m_Seats[seat];
    // A meld counts as three tiles even when it is a kong, whose fourth tile is made up by a
    // replacement draw. With 10 tiles in hand and one meld the seat stands at 13, so one more fits
    // and two do not.
    return s.hand.size() + 3 * s.melds.size() + static_cast<size_t>(tiles) <= static_cast<size_t>(MAX_HAND_TILES);
}

// Every tile present, each copy counted once: checked before anything is removed.
bool TEVORule::HoldsAll(int seat, const TileCode* tiles, int n) const {
    const std::vector<TileCode>& hand = m_Seats[seat].hand;
    for (int i = 0; i < n; ++i) {
        // A code passed twice must be in the hand twice; testing each tile alone would let one
        // copy serve for both.
        const auto need = std::count(tiles, tiles + n, tiles[i]);
        if (std::count(hand.begin(), hand.end(), tiles[i]) < need) return false;
    }
    return true;
}

void TEVORule::RemoveAll(int seat, const TileCode* tiles, int n) {
    for (int i = 0; i < n; ++i) RemoveTile(m_Seats[seat].hand, tiles[i]);
}

// ---- events -----------------------------------------------------------------------------

bool TEVORule::DealTile(const TileCode* tiles, int count) {
    if (!IsSeat(m_nMySeat) || tiles == nullptr) return false;
    // The dealer starts with 14 tiles and the others with 13, so the dealer must be set before the
    // deal. A longer array is accepted, but only the first tiles up to this number are checked and
    // used.
    const int need = m_nMySeat == m_nDealer ? 14 : 13;
    if (count < need || need + 3 * m_Seats[m_nMySeat].melds.size() > static_cast<size_t>(MAX_HAND_TILES)) return false;
    for (int i = 0; i < need; ++i)
        if (!IsValidTile(tiles[i])) return false;
    std::vector<TileCode>& hand = m_Seats[m_nMySeat].hand;
    hand.clear();
    for (int i = 0; i < need; ++i) InsertTileSorted(hand, tiles[i]);
    return true;
}

bool TEVORule::SetHand(int seat, int n, const TileCode* tiles) {
    if (!IsSeat(seat)) return false;
    // Zero or a negative count empties the hand, and tiles may then be null.
    if (n < 1) {
        m_Seats[seat].hand.clear();
        return true;
    }
    if (tiles == nullptr || n + 3 * static_cast<int>(m_Seats[seat].melds.size()) > MAX_HAND_TILES) return false;
    for (int i = 0; i < n; ++i)
        if (!IsValidTile(tiles[i])) return false;
    // The order given is kept, unlike in DealTile; CopyHand needs ascending tiles to place its
    // extra one correctly.
    m_Seats[seat].hand.assign(tiles, tiles + n);
    return true;
}

bool TEVORule::DrawTile(TileCode tile) {
    const int seat = m_nCurrentSeat;
    if (!IsValidTile(tile) || !HasRoomFor(seat, 1)) return false;
    InsertTileSorted(m_Seats[seat].hand, tile);
    m_nLastDrawn = tile;
    m_bJustClaimed = m_bReplacement = m_bDoubleReplacement = false;
    // Tiles passed over bind a seat until its next draw, discard, chi, pung or kong.
    m_PassOver[seat].clear();
    return true;
}

// Adds a replacement tile to the own hand, whichever seat is current.
bool TEVORule::RecruitTile(TileCode tile, bool setLastDrawn) {
    if (!IsSeat(m_nMySeat) || !IsValidTile(tile) || !HasRoomFor(m_nMySeat, 1)) return false;
    if (setLastDrawn) m_nLastDrawn = tile;
    InsertTileSorted(m_Seats[m_nMySeat].hand, tile);
    // The old flag must be copied before it is set. The first replacement leaves double false, a
    // second in a row makes it true; an ordinary draw or a discard resets both.
    m_bDoubleReplacement = m_bReplacement;
    m_bReplacement = true;
    return true;
}

bool TEVORule::BuHua(TileCode tile) {
    const int seat = m_nCurrentSeat;
    SeatTiles& s = m_Seats[seat];
    if (!IsValidTile(tile) || !IsFlower(tile) || s.flowers.size() >= static_cast<size_t>(MAX_FLOWERS)) return false;
    if (IsKnown(seat) && !HoldsAll(seat, &tile, 1)) return false;
    if (IsKnown(seat)) RemoveTile(s.hand, tile);
    InsertTileSorted(s.flowers, tile);
    // HuPai accepts this tile as a robbed flower until a discard or a kong by the seat clears it.
    m_nLastFlower = tile;
    m_nLastDrawn = 0;
    return true;
}

bool TEVORule::DropTile(TileCode tile) {
    const int seat = m_nCurrentSeat;
    if (!IsValidTile(tile)) return false;
    // The own hand is always known: nothing in it means nothing to discard.
    if (seat == m_nMySeat && !IsKnown(seat)) return false;
    // From here on only the new discard can be won on, no longer an earlier kong tile or flower.
    m_nLastFlower = m_nKongTile = 0;
    if (IsKnown(seat)) RemoveTile(m_Seats[seat].hand, tile);  // a missing tile is tolerated
    m_nLastDiscard = tile;
    m_nLastDrawn = 0;
    // A passed pung lasts until the seat's own discard; a draw does not lift it.
    m_PassedPeng[seat] = NO_KIND;
    m_PassOver[seat].clear();
    m_bJustClaimed = m_bReplacement = m_bDoubleReplacement = false;
    return true;
}

// The unclaimed discard joins the river. With no discard pending, the tile is taken as the
// server restates it (a hand restored mid-way for a watcher or a rejoining player); a tile
// other than the pending discard, or one already in the river, is refused.
bool TEVORule::AddToRiver(TileCode tile) {
    if (!IsValidTile(tile) || m_Discards.size() >= static_cast<size_t>(MAX_DISCARDS)) return false;
    if (m_nLastDiscard != 0 && tile != m_nLastDiscard) return false;
    if (std::find(m_Discards.begin(), m_Discards.end(), tile) != m_Discards.end()) return false;
    m_Discards.push_back(tile);
    m_nLastDiscard = 0;
    // Four unclaimed discards end the first round, unless a claim or kong has ended it sooner.
    if (m_Discards.size() >= 4) m_bFirstRound = false;
    return true;
}

// Shared by chi, pung and kong on a discard, with n tiles from the hand. Whether they form a run
// or equal kinds with the claimed tile is not tested here, so the caller must pass a matching set.
bool TEVORule::ClaimFromDiscard(int type, TileCode claimed, const TileCode* handTiles, int n) {
    const int seat = m_nCurrentSeat;
    // The meld holds the claimed tile: a chi or pung adds one tile to the seat, a kong none.
    if (!IsOffered(claimed) || !CanMeld(seat) || !HasRoomFor(seat, 3 - n)) return false;
    for (int i = 0; i < n; ++i)
        if (!IsValidTile(handTiles[i])) return false;
    if (IsKnown(seat)) {
        if (!HoldsAll(seat, handTiles, n)) return false;
        RemoveAll(seat, handTiles, n);
    }
    // The claimed tile goes into slot 1, between the hand tiles. Slot 3 holds a kong's fourth
    // tile, a chi's lowest tile or 0 for a pung: a chi of 4 and 12 with 8 claimed is stored as 4,
    // 8, 12, 4.
    MeldRecord m(type, handTiles[0], claimed, handTiles[1], n == 3 ? handTiles[2] : 0);
    if (type == MELD_CHI) m.tile[3] = std::min({handTiles[0], claimed, handTiles[1]});
    m_Seats[seat].melds.push_back(m);
    m_bFirstRound = false;
    m_nLastDiscard = 0;
    m_bJustClaimed = type != MELD_MINGGANG;
    m_PassOver[seat].clear();
    return true;
}

bool TEVORule::ChiPai(TileCode claimed, TileCode t1, TileCode t2) {
    const TileCode tiles[2] = {t1, t2};
    return ClaimFromDiscard(MELD_CHI, claimed, tiles, 2);
}

bool TEVORule::PengPai(TileCode claimed, TileCode t1, TileCode t2) {
    const TileCode tiles[2] = {t1, t2};
    return ClaimFromDiscard(MELD_PENG, claimed, tiles, 2);
}

bool TEVORule::MingGang(TileCode claimed, TileCode t1, TileCode t2, TileCode t3) {
    const TileCode tiles[3] = {t1, t2, t3};
    return ClaimFromDiscard(MELD_MINGGANG, claimed, tiles, 3);
}

bool TEVORule::AnGang(TileCode t0, TileCode t1, TileCode t2, TileCode t3) {
    const int seat = m_nCurrentSeat;
    const TileCode tiles[4] = {t0, t1, t2, t3};
    // No room test is needed: four tiles leave the hand and the meld counts as three.
    if (!CanMeld(seat)) return false;
    for (TileCode t : tiles)
        if (!IsKongTile(t)) return false;
    if (IsKnown(seat)) {
        // A known hand must hold the very codes named, so face-down tiles serve for hands that are
        // not known.
        if (!HoldsAll(seat, tiles, 4)) return false;
        RemoveAll(seat, tiles, 4);
    }
    m_Seats[seat].melds.push_back(MeldRecord(MELD_ANGANG, t0, t1, t2, t3));
    m_bFirstRound = false;
    m_nLastDrawn = 0;
    m_nLastFlower = 0;  // a flower laid out earlier in the turn can no longer be robbed
    m_PassOver[seat].clear();
    m_nKongTile = t0;
    return true;
}

bool TEVORule::BuGang(TileCode tile) {
    const int seat = m_nCurrentSeat;
    SeatTiles& s = m_Seats[seat];
    if (!IsValidTile(tile)) return false;
    auto pung = std::find_if(s.melds.begin(), s.melds.end(), [tile](const MeldRecord& m) {
        // Compared by kind, since the fourth copy has a code of its own.
        return m.type == MELD_PENG && IsSameKind(m.tile[0], tile);
    });
    if (pung == s.melds.end()) return false;
    if (IsKnown(seat)) {
        if (!HoldsAll(seat, &tile, 1)) return false;
        RemoveTile(s.hand, tile);
    }
    // The pung is changed in place, so the meld count, the order of melds and the claimed tile in
    // slot 1 stay as they were.
    pung->type = MELD_BUGANG;
    pung->tile[3] = tile;
    // Makes the added tile one that HuPai accepts from another seat as robbed.
    m_nKongTile = tile;
    m_bFirstRound = false;
    m_nLastDrawn = 0;
    m_nLastFlower = 0;
    m_PassOver[seat].clear();
    return true;
}

// Records one winner per call, so several seats can win on the same tile through successive calls.
// A seat already recorded is refused, and a self-drawn win is accepted only as the first.
bool TEVORule::HuPai(int seat, TileCode tile, bool /*flowerWin*/) {
    if (!IsSeat(seat) || std::find(m_Winners.begin(), m_Winners.end(), seat) != m_Winners.end()) return false;
    // A tile of 0 means self-drawn even when the seat is not the current one.
    if (seat == m_nCurrentSeat || tile == 0) {
        // Self-drawn: the three others pay.
        if (!m_Winners.empty()) return false;
        m_bHandOver = true;
        m_Winners.push_back(seat);
        m_Losers.clear();
        for (int s = 0; s < SEATS; ++s)
            if (s != seat) m_Losers.push_back(s);
        return true;
    }
    // On a discard, a robbed kong tile or a robbed flower.
    const bool offered = tile == m_nLastDiscard || tile == m_nKongTile || tile == m_nLastFlower;
    if (!IsValidTile(tile) || !offered) return false;
    // A hand the server has restated already holds the winning tile.
    std::vector<TileCode>& hand = m_Seats[seat].hand;
    const bool held = std::find(hand.begin(), hand.end(), tile) != hand.end();
    if (!held && !HasRoomFor(seat, 1)) return false;
    m_bHandOver = true;
    m_nLastDrawn = tile;
    if (!held) InsertTileSorted(hand, tile);
    m_Winners.push_back(seat);
    // Only the first winner sets the payer; further winners on the same tile share that loser.
    if (m_Losers.empty()) m_Losers.push_back(m_nCurrentSeat);
    return true;
}

// Returns true only when the deal has gone round all four seats and a new round begins; false is
// no refusal here. If dealer 3 loses in round wind 0, the dealer becomes 0, the wind 1 and the
// repeat count 0.
bool TEVORule::NextGame() {
    const bool dealerWon = std::find(m_Winners.begin(), m_Winners.end(), m_nDealer) != m_Winners.end();
    if (dealerWon || (m_Winners.empty() && m_bDrawKeepsDealer)) {
        ++m_nDealerRepeat;
        m_bNewCycle = false;
        return false;
    }
    m_nDealerRepeat = 0;
    if (m_nDealer < 3) {
        ++m_nDealer;
        m_bNewCycle = false;
        return false;
    }
    m_nDealer = 0;
    ++m_nRounds;
    m_nRoundWind = (m_nRoundWind + 1) & 3;
    // A cycle is four rounds: when m_nRounds goes from 3 to 4 this turns true.
    m_bNewCycle = m_nRounds % 4 == 0;
    return true;
}

bool TEVORule::AddGuoShui(int seat, TileCode tile) {
    if (!IsSeat(seat) || !IsValidTile(tile)) return false;
    // A kind already listed is not added again, as MustGuoShui compares kinds and not copies.
    if (!MustGuoShui(seat, tile)) m_PassOver[seat].push_back(tile);
    return true;
}

bool TEVORule::SetPassedPeng(int seat, TileCode tile) {
    if (!IsSeat(seat) || !IsValidTile(tile)) return false;
    m_PassedPeng[seat] = KindOf(tile);
    return true;
}

// ---- queries ----------------------------------------------------------------------------

int TEVORule::GetTing(int seat) const {
    // A negative seat gives -1, one past the last gives 0.
    if (seat < 0) return -1;
    return seat < SEATS ? m_Ting[seat] : 0;
}

std::vector<TileCode>& TEVORule::GetHand(int seat) {
    if (IsSeat(seat)) return m_Seats[seat].hand;
    // The spare list is emptied at each such call, so whatever a caller wrote into it for a bad
    // seat does not show up later.
    m_NoTiles.clear();
    return m_NoTiles;
}

std::vector<MeldRecord>& TEVORule::GetMelds(int seat) {
    if (IsSeat(seat)) return m_Seats[seat].melds;
    m_NoMelds.clear();
    return m_NoMelds;
}

std::vector<TileCode>& TEVORule::GetFlowers(int seat) {
    if (IsSeat(seat)) return m_Seats[seat].flowers;
    m_NoTiles.clear();
    return m_NoTiles;
}

namespace {
const std::vector<TileCode> kNoTiles;
const std::vector<MeldRecord> kNoMelds;
}  // namespace

const std::vector<TileCode>& TEVORule::GetHand(int seat) const {
    return IsSeat(seat) ? m_Seats[seat].hand : kNoTiles;
}

const std::vector<MeldRecord>& TEVORule::GetMelds(int seat) const {
    return IsSeat(seat) ? m_Seats[seat].melds : kNoMelds;
}

const std::vector<TileCode>& TEVORule::GetFlowers(int seat) const {
    return IsSeat(seat) ? m_Seats[seat].flowers : kNoTiles;
}

const std::vector<TileCode>& TEVORule::GetPassOver(int seat) const {
    return IsSeat(seat) ? m_PassOver[seat] : kNoTiles;
}

TileCode TEVORule::FindFlowerInHand(int seat) const {
    for (TileCode t : GetHand(seat))
        if (IsFlower(t)) return t;
    return 0;
}

bool TEVORule::MustGuoShui(int seat, TileCode tile) const {
    for (TileCode t : GetPassOver(seat))
        if (IsSameKind(t, tile)) return true;
    return false;
}

bool TEVORule::IsPassedPeng(int seat, TileCode tile) const {
    // The NO_KIND test comes first so that the empty mark never matches a tile.
    return IsSeat(seat) && m_PassedPeng[seat] != NO_KIND && KindOf(tile) == m_PassedPeng[seat];
}

// Copies the hand with extra merged in and returns the number written, or -1 with nothing written
// when out is null or too small. Hand 4, 12 with extra 8 gives 4, 8, 12 and returns 3.
int TEVORule::CopyHand(int seat, TileCode* out, int outSize, TileCode extra) const {
    const std::vector<TileCode>& hand = GetHand(seat);
    const int n = static_cast<int>(hand.size()) + (extra != 0 ? 1 : 0);
    if (out == nullptr || n > outSize) return -1;
    int w = 0;
    bool placed = extra == 0;
    for (TileCode t : hand) {
        if (!placed && t > extra) {
            out[w++] = extra;
            placed = true;
        }
        out[w++] = t;
    }
    // Reached with extra still unplaced when no tile in the hand is greater, including an empty
    // hand.
    if (!placed) out[w++] = extra;
    return w;
}

bool TEVORule::NeedDiscard() const {
    // Each meld takes three tiles off the hand, so a seat due to discard holds 14, 11, 8, 5 or 2,
    // all with remainder 2. After a concealed kong from 14 tiles 10 are left, remainder 1, and the
    // replacement must come first.
    return !m_bHandOver && m_bBuHuaEnd && m_Seats[m_nCurrentSeat].hand.size() % 3 == 2;
}
