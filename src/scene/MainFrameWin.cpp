// The end of a hand on screen: a ready hand declared, a win, the hands and melds the server
// restates so that every hand can be shown, and a drawn hand.
#include <algorithm>
#include <cstdio>

#include "foundation/TraceLog.h"
#include "foundation/WindName.h"
#include "frame/CMainFrame.h"
#include "widgets/WidgetCodes.h"

void CMainFrame::TingPai(int state) {
    if (state != 1 && state != 2) return SceneDrop("TingPai", "ready-hand state out of range");
    const int seat = m_Rule.GetCurrentSeat();
    const int p = ConvertPos(seat);
    if (p < 0 || p > 3) return SceneDrop("TingPai", "no screen position for the current seat");
    m_Rule.SetTing(seat, state);
    // Another seat's unknown tiles turn face down; its drawn tile stays as it is.
    t_ShouPaiCtrl& c = m_ShouPaiCtrl[p];
    if (state == 1 && p != SEAT_DOWN && m_Rule.GetHand(seat).empty())
        for (int s = 1; s < c.m_nUsed && s < t_ShouPaiCtrl::CAPACITY; ++s) c.m_Slots[s].ShowBack();
    RefreshHand(seat);
}

void CMainFrame::HuPai(int seat, int tile) {
    if (!TEVORule::IsSeat(seat)) return SceneDrop("HuPai", "seat out of range");
    if (tile != 0 && !IsKnownKind(tile)) return SceneDrop("HuPai", "a tile without a face");
    const int p = ConvertPos(seat);
    if (p < 0 || p > 3) return SceneDrop("HuPai", "no screen position for the winner");
    m_fHandOver.Set();
    if (tile != 0) {
        m_Rule.SetLastDrawn(tile);
        if (!m_Rule.HuPai(seat, 0, false)) SceneDrop("HuPai", "self-drawn win refused by the state of the hand");
    } else {
        // The winning tile: a robbed eighth flower, else a robbed kong, else the discard.
        const TileCode flower = m_Rule.GetLastFlower(), kong = m_Rule.GetKongTile();
        const TileCode winning = flower ? flower : kong ? kong : m_Rule.GetLastDiscard();
        if (winning == 0) return SceneDrop("HuPai", "a win on a discard with no tile to win on");
        // Several winners on one discard: the river gives the tile back once, to the first.
        const bool first = m_Rule.GetWinnerSeats().empty();
        if (!m_Rule.HuPai(seat, winning, false)) return SceneDrop("HuPai", "win refused by the state of the hand");
        if (first && !flower && !kong && m_HePaiCtrl.GetCount() > 0)
            m_HePaiCtrl.SetCount(m_HePaiCtrl.GetCount() - 1, true);
    }
    for (int s = 0; s < 4; ++s) RefreshHand(s);
    t_ShouPaiCtrl& c = m_ShouPaiCtrl[p];
    c.m_nDrawn = 1;
    c.m_Slots[0].Show();
}

void CMainFrame::ShouNei(int seat, int n, const int* tiles) {
    if (!TEVORule::IsSeat(seat)) return SceneDrop("ShouNei", "seat out of range");
    if (n < 0 || n > MAX_HAND_TILES || (n > 0 && !tiles)) return SceneDrop("ShouNei", "more than 14 tiles");
    for (int i = 0; i < n; ++i)
        if (!IsKnownKind(tiles[i])) return SceneDrop("ShouNei", "a tile without a face");
    if (!m_Rule.SetHand(seat, n, tiles)) SceneDrop("ShouNei", "refused by the state of the hand");
}

namespace {

// Tiles after the type in a meld record of the restated melds.
int TilesOf(int type) { return type == MELD_CHI || type == MELD_PENG ? 3 : 4; }

}  // namespace

void CMainFrame::MenQian(int seat, int n, const int* records) {
    if (!TEVORule::IsSeat(seat)) return SceneDrop("MenQian", "seat out of range");
    if (n < 0 || n > t_MingPaiCtrl::CAPACITY || (n > 0 && !records)) return SceneDrop("MenQian", "a fifth meld");
    const int p = ConvertPos(seat);
    if (p < 0 || p > 3) return SceneDrop("MenQian", "no screen position for the seat");
    // Every record checked before anything changes: its type, and faces for what is shown.
    std::vector<MeldRecord> melds;
    for (int r = 0, at = 0; r < n; ++r) {
        const int type = records[at];
        if (type < MELD_CHI || type > MELD_BUGANG) return SceneDrop("MenQian", "meld type out of range");
        MeldRecord m;
        m.type = type;
        for (int i = 0; i < TilesOf(type); ++i) m.tile[i] = records[at + 1 + i];
        // A chow keeps its lowest tile fourth, as the claim recorded it.
        if (type == MELD_CHI) m.tile[3] = std::min({m.tile[0], m.tile[1], m.tile[2]});
        const bool hidden = type == MELD_ANGANG && m.tile[0] == HIDDEN_TILE;
        for (int i = 0; i < (type <= MELD_PENG ? 3 : 1); ++i)
            if (!hidden && !IsKnownKind(m.tile[i])) return SceneDrop("MenQian", "a tile without a face");
        melds.push_back(m);
        at += 1 + TilesOf(type);
    }
    m_Rule.GetMelds(seat).clear();
    t_ShouPaiCtrl& h = m_ShouPaiCtrl[p];
    h.m_nUsed = t_ShouPaiCtrl::CAPACITY - 3 * n;
    h.m_nSelection = t_ShouPaiCtrl::CAPACITY - 1 - 3 * n;
    h.ShowInUse();  // the places the melds took are hidden
    t_MingPaiCtrl& m = m_MingPaiCtrl[p];
    m.Clear();
    for (const MeldRecord& rec : melds) {
        m_Rule.GetMelds(seat).push_back(rec);
        const int k = m.m_nCount;
        t_MingPaiSlot& slot = m.m_Slots[k];
        if (rec.type <= MELD_PENG) {
            const int kinds[3] = {KindOf(rec.tile[0]), KindOf(rec.tile[1]), KindOf(rec.tile[2])};
            const int recs[3] = {4 * k, 4 * k + 1, 4 * k + 2};
            if (!DrawMeldFaces(p, k, kinds, recs, 3, false, "Failed to create GLTileImage tip")) return;
            slot.ShowOpen();
        } else if (rec.type == MELD_ANGANG) {
            if (rec.tile[0] == HIDDEN_TILE) {
                slot.ShowAnGang();
            } else {
                const int kinds[1] = {KindOf(rec.tile[0])}, recs[1] = {4 * k + 3};
                if (!DrawMeldFaces(p, k, kinds, recs, 1, true, "Failed to create GLTileImage tip")) return;
                slot.ShowAnGangTop();
            }
        } else {
            const int kind = KindOf(rec.tile[0]);
            const int kinds[2] = {kind, kind}, lower[2] = {4 * k, 4 * k + 2}, top[1] = {4 * k + 3};
            if (!DrawMeldFaces(p, k, kinds, lower, 2, false, "Failed to create GLTileImage tip")) return;
            if (!DrawMeldFaces(p, k, kinds, top, 1, true, "Failed to create GLTileImage tip3")) return;
            slot.ShowKong();
        }
        ++m.m_nCount;
    }
}

// The end-of-hand part of the score sheet common to a drawn hand and a win: names and zero
// moneys, no rows, everything on top and shown (unless the rows are kept); the rows follow.
void CMainFrame::OpenScoreSheet(bool keepRows) {
    t_ScoreMenu& sheet = m_ScoreMenu;
    for (int seat = 0; seat < 4; ++seat) {
        auto nick = m_mapNickname.find(m_strSeatUID[seat]);
        sheet.SetName(seat, nick == m_mapNickname.end() ? "" : nick->second.GetString());
        sheet.SetMoney(seat, "0", FALSE);
    }
    // Kept rows lie above the sheet already: raising the sheet again would cover them.
    if (!keepRows) {
        sheet.ClearRows();
        sheet.BringToTop();
    }
    sheet.ShowSheet();
}

bool CMainFrame::AddScoreRow(const RECT& rc, int poolRow, int count) {
    if (poolRow < 0) return true;  // a fan with no caption row
    if (m_ScoreMenu.AddRow(rc, poolRow, count)) return true;
    FailStep("Failed to create GLImage ip");
    return false;
}

// The last row of a hand without a winning total: the deal passes (+2) or stays (+3).
bool CMainFrame::AddDrawnHandRow(int pass) {
    const int base = m_ScoreMenu.RowOfFan(FAN_ITEMS - 1);
    return base < 0 || AddScoreRow(m_ScoreMenu.m_rcRow, base + (pass > 0 ? 2 : 3), 0);
}

void CMainFrame::StartScoreCountdown() {
    m_ScoreMenu.ShowRows();
    m_ScoreMenu.SelectContinue();
    m_ScoreMenu.StartCountdown(10);
    SetTimer(TIMER_SCORE, 500);
}

void CMainFrame::HeJu(int reason, int pass) {
    if (reason < 0 || reason > FAN_ITEMS) return SceneDrop("HeJu", "reason is no fan item");
    m_fHandOver.Set();
    char wind[3][4] = {};
    GetWindName(m_Rule.GetRoundWind(), wind[0]);
    GetWindName(m_Rule.GetDealer(), wind[1]);
    GetWindName(m_Rule.GetEastSeat(), wind[2]);
    char info[64];
    std::snprintf(info, sizeof info, "%s風%s局：門風%s", wind[0], wind[1], wind[2]);
    m_ScoreMenu.SetInfo(info);
    m_ScoreMenu.SetResult(reason == 0 ? (pass > 0 ? "和牌過莊" : "和牌連莊") : m_FanNames.GetName(reason));
    for (int s = 0; s < 4; ++s) RefreshHand(s);
    OpenScoreSheet();
    if (!AddDrawnHandRow(pass)) return;
    StartScoreCountdown();
}

void CMainFrame::Bonus(int total, const int* counts, int pass) {
    if (!counts) return SceneDrop("Bonus", "no counts");
    // Several winners on one discard: each winner's rows follow the one before on the sheet
    // already open for this hand (the next hand hides it).
    OpenScoreSheet(m_ScoreMenu.m_bShown != 0);
    for (int i = 1; i <= 72; ++i)
        if (counts[i] != 0 && !AddScoreRow(m_ScoreMenu.m_rcRow, m_ScoreMenu.RowOfFan(i - 1), counts[i])) return;
    if (total != 0) {
        if (!AddScoreRow(m_ScoreMenu.m_rcExtra, m_ScoreMenu.RowOfFan(FAN_ITEMS - 1),
                         total > m_ParaServer.Tai ? m_ParaServer.Tai : total))
            return;
    } else if (!AddDrawnHandRow(pass)) {
        return;
    }
    TraceLog(0, "******************** %s ********************", "Watch here to check bonus!!!");
    TraceLog(0, "******************** %s ********************", "Bonus record end!!!");
    StartScoreCountdown();
}
