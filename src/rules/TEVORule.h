// The client's copy of the state of the hand at its table, fed by the server's events.
// Events are outside input: a bad seat, tile or count, a meld past the fourth, a tile past
// the fourteenth, or a claim of a tile nobody offered is refused with false and changes nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "rules/MeldRecord.h"
#include "rules/TileCode.h"

struct SeatTiles {
    std::vector<TileCode> hand;  // sorted, except after SetHand
    std::vector<MeldRecord> melds;
    std::vector<TileCode> flowers;  // sorted
};

struct TableTiles {
    std::vector<TileCode> BiPai;  // the wall, kept by the table scene
};

class TEVORule {
public:
    static constexpr int SEATS = 4;
    static constexpr int MAX_DISCARDS = 144;

    TEVORule();
    virtual ~TEVORule();

    // Setting up.
    bool SetMySeat(int seat);
    bool SetTableStatus(int roundWind, int dealer, int eastSeat, int dealerRepeat, int currentSeat, bool newCycle);
    void ResetTable();
    bool SetDealer(int seat);
    bool SetDealerRepeat(int n);
    bool SetRoundWind(int wind);
    bool SetRoundCount(int n);
    bool SetMenFeng(int eastSeat, int diceTotal = 0);
    bool SetCurrentSeat(int seat);
    void SetBuHuaEnd() { m_bBuHuaEnd = true; }
    bool SetTing(int seat, int state);
    bool SetLastDrawn(TileCode tile);
    void SetFAN(int minimum, int maximum) { m_nMinFan = minimum, m_nMaxFan = maximum; }
    void SetDrawKeepsDealer(bool on) { m_bDrawKeepsDealer = on; }

    // Events.
    bool DealTile(const TileCode* tiles, int count);
    bool SetHand(int seat, int n, const TileCode* tiles);
    bool DrawTile(TileCode tile);
    bool DropTile(TileCode tile);
    bool AddToRiver(TileCode tile);
    bool RecruitTile(TileCode tile, bool setLastDrawn);
    bool BuHua(TileCode tile);
    bool ChiPai(TileCode claimed, TileCode t1, TileCode t2);
    bool PengPai(TileCode claimed, TileCode t1, TileCode t2);
    bool MingGang(TileCode claimed, TileCode t1, TileCode t2, TileCode t3);
    bool AnGang(TileCode t0, TileCode t1, TileCode t2, TileCode t3);
    bool BuGang(TileCode tile);
    bool HuPai(int seat, TileCode tile, bool flowerWin = false);
    bool NextGame();
    bool AddGuoShui(int seat, TileCode tile);
    bool SetPassedPeng(int seat, TileCode tile);

    // Queries.
    bool IsMyTurn() const { return m_nCurrentSeat == m_nMySeat; }
    bool IsWallEnd() const { return m_Table.BiPai.empty(); }
    int GetMySeat() const { return m_nMySeat; }
    int GetCurrentSeat() const { return m_nCurrentSeat; }
    int GetDealer() const { return m_nDealer; }
    int GetEastSeat() const { return m_nEastSeat; }
    int GetRoundWind() const { return m_nRoundWind; }
    int GetDealerRepeat() const { return m_nDealerRepeat; }
    int GetRoundCount() const { return m_nRounds; }
    int GetDiceTotal() const { return m_nDiceTotal; }
    int GetSeatWind(int seat) const { return (seat - m_nEastSeat + 4) & 3; }
    TileCode GetLastDrawn() const { return m_nLastDrawn; }
    TileCode GetLastDiscard() const { return m_nLastDiscard; }
    TileCode GetKongTile() const { return m_nKongTile; }
    TileCode GetLastFlower() const { return m_nLastFlower; }
    bool IsBuHuaEnd() const { return m_bBuHuaEnd; }
    bool IsReplacementDraw() const { return m_bReplacement; }
    bool IsDoubleReplacement() const { return m_bDoubleReplacement; }
    bool IsJustClaimed() const { return m_bJustClaimed; }
    bool IsFirstRound() const { return m_bFirstRound; }
    bool IsNewCycle() const { return m_bNewCycle; }
    bool IsHandOver() const { return m_bHandOver; }
    bool GetDrawKeepsDealer() const { return m_bDrawKeepsDealer; }
    int GetTing(int seat) const;
    int GetMinFan() const { return m_nMinFan; }
    int GetMaxFan() const { return m_nMaxFan; }

    // A seat's own lists, which callers may change; a seat out of range gives an empty list.
    std::vector<TileCode>& GetHand(int seat);
    std::vector<MeldRecord>& GetMelds(int seat);
    std::vector<TileCode>& GetFlowers(int seat);
    const std::vector<TileCode>& GetHand(int seat) const;
    const std::vector<MeldRecord>& GetMelds(int seat) const;
    const std::vector<TileCode>& GetFlowers(int seat) const;
    const std::vector<TileCode>& GetPassOver(int seat) const;
    std::vector<TileCode>& GetWall() { return m_Table.BiPai; }
    const std::vector<TileCode>& GetWall() const { return m_Table.BiPai; }
    const std::vector<TileCode>& GetDiscards() const { return m_Discards; }
    const std::vector<int>& GetLoserSeats() const { return m_Losers; }
    const std::vector<int>& GetWinnerSeats() const { return m_Winners; }

    TileCode FindFlowerInHand(int seat) const;
    bool MustGuoShui(int seat, TileCode tile) const;
    bool IsPassedPeng(int seat, TileCode tile) const;
    // The seat's hand with extra (when not 0) in sorted position; the count copied, or -1
    // when out cannot hold it.
    int CopyHand(int seat, TileCode* out, int outSize, TileCode extra) const;
    bool NeedDiscard() const;

    static bool IsSeat(int seat) { return seat >= 0 && seat < SEATS; }

    TableTiles m_Table;
    bool m_bDrawKeepsDealer = false;  // table rule, written by the table session
    int m_nMinFan = 0;
    int m_nMaxFan = 0;

private:
    bool IsKnown(int seat) const { return !m_Seats[seat].hand.empty(); }
    bool HasRoomFor(int seat, int tiles) const;
    bool CanMeld(int seat) const { return m_Seats[seat].melds.size() < static_cast<size_t>(MAX_MELDS); }
    bool HoldsAll(int seat, const TileCode* tiles, int n) const;
    void RemoveAll(int seat, const TileCode* tiles, int n);
    bool IsOffered(TileCode claimed) const { return claimed != 0 && claimed == m_nLastDiscard; }
    bool ClaimFromDiscard(int type, TileCode claimed, const TileCode* handTiles, int n);

    int m_PassedPeng[SEATS];
    TileCode m_nLastFlower = 0;
    TileCode m_nKongTile = 0;
    bool m_bNewCycle = false;
    bool m_bFirstRound = true;
    bool m_bJustClaimed = false;
    bool m_bReplacement = false;
    bool m_bDoubleReplacement = false;
    std::vector<int> m_Losers;
    std::vector<int> m_Winners;
    TileCode m_nLastDrawn = 0;
    TileCode m_nLastDiscard = 0;
    int m_Ting[SEATS] = {};
    bool m_bBuHuaEnd = false;
    bool m_bHandOver = false;
    int m_nCurrentSeat = 0;
    int m_nDealerRepeat = 0;
    int m_nRounds = 0;
    int m_nDealer = 0;
    int m_nRoundWind = 0;
    int m_nEastSeat = 0;
    int m_nDiceTotal = 0;
    std::vector<TileCode> m_Discards;
    SeatTiles m_Seats[SEATS];
    int m_nMySeat = 0;
    std::vector<TileCode> m_PassOver[SEATS];
    std::vector<TileCode> m_NoTiles;  // handed out for a seat out of range
    std::vector<MeldRecord> m_NoMelds;
};
