// Seat mapping and hand refresh: from a server seat to its place on the screen, and one
// seat's hand control laid out again from the state of the hand.
#include <cstring>

#include "foundation/ErrorLog.h"
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "widgets/WidgetCodes.h"

// Turns server seats into screen positions and lays out one hand control again from the hand the
// rules hold. RefreshHand takes its position from ConvertPos, its tile order from GetHandTiles and
// its pictures from MakeFace; the control remembers the kind last set in each slot, so unchanged
// tiles need no new face. Positions count from a base seat, which is the own seat or, for a
// viewer, the chief's.
int CMainFrame::ConvertPos(int seat) {
    int base = m_nMySeat;
    if (m_PlayerType == TEVOPlayer::VIEWER) base = FindSeatByName(m_szChief);
    // Adding 4 keeps the remainder from going negative: seat 1 seen from base 3 gives (1 - 3 + 4)
    // % 4 = 2.
    return (seat - base + 4) % 4;
}

int CMainFrame::FindSeatByName(const char* userId) {
    if (!userId) return -1;
    for (int seat = 0; seat < 4; ++seat)
        if (std::strcmp(m_strSeatUID[seat].GetString(), userId) == 0) return seat;
    return -1;
}

const char* CMainFrame::GetSelfName() { return m_PlayerType == TEVOPlayer::VIEWER ? m_szChief : m_szUserName; }

void CMainFrame::GetHandTiles(int seat, int* out) {
    const std::vector<TileCode>& hand = m_Rule.GetHand(seat);
    const int n = int(hand.size());
    if (n == 0 || n > t_ShouPaiCtrl::CAPACITY) return;
    if (!m_Rule.IsBuHuaEnd()) {
        m_Rule.CopyHand(seat, out, t_ShouPaiCtrl::CAPACITY, 0);
        return;
    }
    // The last drawn tile stands apart at the right end.
    const TileCode last = m_Rule.GetLastDrawn();
    // One copy of the last drawn tile moves to the end and the rest keep their order: 3 5 5 7 with
    // 5 drawn becomes 3 5 7 5. If that tile is not in the hand, nothing is skipped and the loop
    // overwrites this entry.
    out[n - 1] = last;
    int k = 0;
    bool skipped = false;
    for (TileCode t : hand) {
        if (!skipped && t == last) {
            skipped = true;
            continue;
        }
        if (k < n) out[k++] = t;
    }
}

std::unique_ptr<GLTileImage> CMainFrame::MakeFace(int view, int kind, int baseId) {
    return m_IconPool.MakeFace(view, kind, baseId);
}

bool CMainFrame::IsKnownKind(int tile) const { return IsValidTile(tile) && m_IconPool.HasKind(KindOf(tile)); }

void CMainFrame::SceneDrop(const char* handler, const char* why) {
    WriteErrMsg("(%s) server message dropped: %s", handler, why);
}

void CMainFrame::RefreshHand(int seat) {
    const int n = int(m_Rule.GetHand(seat).size());
    if (n == 0) return;
    const int p = ConvertPos(seat);
    if (p < 0 || p > 3) return;
    t_ShouPaiCtrl& c = m_ShouPaiCtrl[p];
    if (c.m_nUsed < n) {
        if (!m_pMessageLog.empty()) {
            char line[64];
            std::snprintf(line, sizeof line, "Seat %d hand tile size error", seat);
            m_pMessageLog->AddString(line, -1);
            m_pMessageLog->ScrollToEnd();
        }
        return;
    }
    int tiles[t_ShouPaiCtrl::CAPACITY] = {};
    GetHandTiles(seat, tiles);
    bool lying = true;
    for (int i = 0; i < n; ++i) {
        // Tiles fill the slots from the far end, which leaves slot 0 for the drawn one: with 14
        // slots in use, a hand of 14 ends at slot 0 and a hand of 13 at slot 1.
        const int s = c.m_nUsed - 1 - i, kind = KindOf(tiles[i]);
        // With ting at 2 this holds just for the tile in slot 0, so the drawn tile stands while
        // the others lie; once the hand is over, all lie.
        if (p == SEAT_DOWN && (m_Rule.GetTing(m_nMySeat) != 2 || i == c.m_nUsed - 1) && m_fHandOver.IsClear())
            lying = false;
        t_TileSlot& slot = c.m_Slots[s];
        if (kind == (lying ? c.m_nLyingKind[s] : c.m_nStandKind[s])) {
            lying ? slot.ShowFace() : slot.ShowStand();
            TraceLog(0, "(RefreshHand: the same tile(%d), stay unchange)", kind);
            continue;
        }
        auto face = MakeFace(p, kind, p == SEAT_DOWN ? GLBaseID(1) : GL_BASE_ID_FIRST);
        if (!face) {
            FailStep("Failed to create GLTileImage tips");
            return;
        }
        if (lying) {
            c.m_nLyingKind[s] = kind;
            if (c.m_pLyingTable) slot.SetLyingFace(face.get(), (*c.m_pLyingTable)[s]);
        } else {
            c.m_nStandKind[s] = kind;
            if (c.m_pStandTable) slot.SetStandFace(face.get(), (*c.m_pStandTable)[s], c.IsRaised(s) ? c.m_nRaiseStep : 0);
        }
    }
    c.m_nDrawn = n == c.m_nUsed ? 1 : 0;
    if (!c.m_nDrawn) c.m_Slots[0].Hide();
    for (int s = 1; s < c.m_nUsed && s < t_ShouPaiCtrl::CAPACITY; ++s) c.m_Slots[s].Show();
    if (c.m_nDrawn) c.m_Slots[0].Show();
}
