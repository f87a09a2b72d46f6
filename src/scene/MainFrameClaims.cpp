// Melds made on screen: chow, pung and kong on the last discard, the concealed kong and the
// added kong. The claimer's hand gives up three places per meld, the meld is drawn into the
// next meld place, a kong's replacement comes from the back of the wall, and another seat's
// kong may be robbed. Every claim is checked against the state of the hand before the river
// or the hand on screen is shortened.
#include <cstdio>

#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "widgets/WidgetCodes.h"

namespace {

constexpr int kHandAfterMelds = 2;  // four melds leave two places

}  // namespace

void CMainFrame::ShortenHand(int pos, bool claimDrawn) {
    t_ShouPaiCtrl& h = m_ShouPaiCtrl[pos];
    h.m_nUsed -= 3;
    h.m_nSelection = h.m_nUsed - 1;
    if (claimDrawn) h.m_nDrawn = 1;
    h.ShowInUse();
}

void CMainFrame::LowerOwnRaised() {
    if (m_Rule.IsMyTurn()) m_ShouPaiCtrl[SEAT_DOWN].LowerTile(-1);
}

// The faces (kind per face, record per face) drawn into meld place `slot` of position pos:
// into the top tile when top, else into the lower row, which is wiped once first.
bool CMainFrame::DrawMeldFaces(int pos, int slot, const int* kinds, const int* records, int n, bool top,
                               const char* failText) {
    t_MingPaiCtrl& m = m_MingPaiCtrl[pos];
    t_MingPaiSlot& s = m.m_Slots[slot];
    std::unique_ptr<GLTileImage> faces[3];
    for (int i = 0; i < n; ++i) {
        faces[i] = MakeFace(pos, kinds[i], GL_BASE_ID_FIRST);
        if (!faces[i]) {
            char text[64];
            std::snprintf(text, sizeof text, "%s%d", failText, n > 1 ? i + 1 : 0);
            FailStep(n > 1 ? text : failText);
            return false;
        }
    }
    GLImage* target = top ? s.m_pTop.get() : s.m_pLower.get();
    GLImage* blank = top ? s.m_pBlankTop.get() : s.m_pBlankLower.get();
    if (target && blank) target->CopyFrom(blank);
    for (int i = 0; i < n; ++i)
        if (m.m_pTable) DrawFaceInto(nullptr, target, faces[i].get(), (*m.m_pTable)[records[i]]);
    return true;
}

// What every discard claim checks first: a tile to claim, a free meld place, three hand places.
static const char* DiscardClaimRefusal(const CMainFrame& f, int pos) {
    if (pos < 0 || pos > 3) return "no screen position for the current seat";
    if (f.m_MingPaiCtrl[pos].IsFull()) return "a fifth meld";
    if (f.m_ShouPaiCtrl[pos].m_nUsed - 3 < kHandAfterMelds) return "no hand places left for a meld";
    if (f.m_HePaiCtrl.GetCount() == 0) return "the river is empty";
    return nullptr;
}

static void ReportNoDiscard(CMainFrame& f, const char* what) {
    if (f.m_pMessageLog.empty()) return;
    char line[80];
    std::snprintf(line, sizeof line, "Seat %d %s error (not drop tile)", f.m_Rule.GetCurrentSeat(), what);
    f.m_pMessageLog->AddString(line, -1);
    f.m_pMessageLog->ScrollToEnd();
}

// A chow or pung on the last discard: checked, recorded, the river and the hand shortened,
// the lower row drawn from three kinds; the own claimer must discard next.
void CMainFrame::ClaimRun(int type, int t1, int t2) {
    const bool chow = type == MELD_CHI;
    const char* handler = chow ? "ChiPai" : "PengPai";
    const int claimed = m_Rule.GetLastDiscard();
    if (claimed == 0) return ReportNoDiscard(*this, chow ? "chi pai" : "peng pai");
    const int p = ConvertPos(m_Rule.GetCurrentSeat());
    if (const char* why = DiscardClaimRefusal(*this, p)) return SceneDrop(handler, why);
    if (!IsKnownKind(t1) || !IsKnownKind(t2)) return SceneDrop(handler, "a tile without a face");
    const bool accepted = chow ? m_Rule.ChiPai(claimed, t1, t2) : m_Rule.PengPai(claimed, t1, t2);
    if (!accepted) return SceneDrop(handler, "refused by the state of the hand");
    m_fRequestSent.Clear();
    const bool mine = m_Rule.IsMyTurn();
    if (mine) (chow ? m_fCanChi : m_fCanPeng).Clear();
    m_HePaiCtrl.SetCount(m_HePaiCtrl.GetCount() - 1, true);
    const int k = m_MingPaiCtrl[p].m_nCount;
    ShortenHand(p, true);
    RefreshHand(m_Rule.GetCurrentSeat());
    const int kinds[3] = {KindOf(t1), KindOf(chow ? claimed : t1), KindOf(chow ? t2 : t1)};
    const int records[3] = {4 * k, 4 * k + 1, 4 * k + 2};
    if (!DrawMeldFaces(p, k, kinds, records, 3, false, "Failed to create GLTileImage tip")) return;
    m_MingPaiCtrl[p].m_Slots[k].ShowOpen();
    ++m_MingPaiCtrl[p].m_nCount;
    if (mine && m_fViewer.IsClear()) {
        m_fMustDiscard.Set();
        ShowActionMenu();
    }
}

void CMainFrame::ChiPai(int t1, int t2) { ClaimRun(MELD_CHI, t1, t2); }

void CMainFrame::PengPai(int t1, int t2) { ClaimRun(MELD_PENG, t1, t2); }

void CMainFrame::MingGang(int t1, int t2, int t3) {
    const int claimed = m_Rule.GetLastDiscard();
    if (claimed == 0) return ReportNoDiscard(*this, "ming gang");
    const int p = ConvertPos(m_Rule.GetCurrentSeat());
    if (const char* why = DiscardClaimRefusal(*this, p)) return SceneDrop("MingGang", why);
    if (!IsKnownKind(t1)) return SceneDrop("MingGang", "a tile without a face");
    if (!m_Rule.MingGang(claimed, t1, t2, t3)) return SceneDrop("MingGang", "refused by the state of the hand");
    m_fRequestSent.Clear();
    const bool mine = m_Rule.IsMyTurn();
    m_HePaiCtrl.SetCount(m_HePaiCtrl.GetCount() - 1, true);
    const int k = m_MingPaiCtrl[p].m_nCount;
    ShortenHand(p, false);
    RefreshHand(m_Rule.GetCurrentSeat());
    const int kind = KindOf(t1);
    const int lower[2] = {kind, kind}, lowerRecords[2] = {4 * k, 4 * k + 2}, topRecord[1] = {4 * k + 3};
    if (!DrawMeldFaces(p, k, lower, lowerRecords, 2, false, "Failed to create GLTileImage tip")) return;
    if (!DrawMeldFaces(p, k, lower, topRecord, 1, true, "Failed to create GLTileImage tip3")) return;
    m_MingPaiCtrl[p].m_Slots[k].ShowKong();
    ++m_MingPaiCtrl[p].m_nCount;
    m_BiPaiCtrl.TakeBack();
    if (!m_Rule.GetWall().empty()) m_Rule.GetWall().pop_back();
    if (mine && m_fViewer.IsClear()) {
        m_fMustDiscard.Set();
        ShowActionMenu();
    }
}

void CMainFrame::AnGang(int t0, int t1, int t2, int t3) {
    const int seat = m_Rule.GetCurrentSeat();
    const int p = ConvertPos(seat);
    if (p < 0 || p > 3) return SceneDrop("AnGang", "no screen position for the current seat");
    if (m_MingPaiCtrl[p].IsFull()) return SceneDrop("AnGang", "a fifth meld");
    if (m_ShouPaiCtrl[p].m_nUsed - 3 < kHandAfterMelds) return SceneDrop("AnGang", "no hand places left for a meld");
    const bool shown = t0 != 0;
    if (shown && !IsKnownKind(t0)) return SceneDrop("AnGang", "a tile without a face");
    const bool accepted = shown ? m_Rule.AnGang(t0, t1, t2, t3)
                                : m_Rule.AnGang(HIDDEN_TILE, HIDDEN_TILE, HIDDEN_TILE, HIDDEN_TILE);
    if (!accepted) return SceneDrop("AnGang", "refused by the state of the hand");
    m_fRequestSent.Clear();
    const bool mine = m_Rule.IsMyTurn();
    if (mine) {
        m_fCanAnGang.Clear();
        m_fCanBuGang.Clear();
    }
    const int k = m_MingPaiCtrl[p].m_nCount;
    ShortenHand(p, false);
    LowerOwnRaised();
    RefreshHand(seat);
    t_MingPaiSlot& slot = m_MingPaiCtrl[p].m_Slots[k];
    if (shown) {
        const int kinds[1] = {KindOf(t0)}, records[1] = {4 * k + 3};
        if (!DrawMeldFaces(p, k, kinds, records, 1, true, "Failed to create GLTileImage tip")) return;
        slot.ShowAnGangTop();
    } else {
        slot.ShowAnGang();
    }
    ++m_MingPaiCtrl[p].m_nCount;
    m_BiPaiCtrl.TakeBack();
    if (!m_Rule.GetWall().empty()) m_Rule.GetWall().pop_back();
    TraceLog(0, "(AnGang)Bi Pai size %d", int(m_Rule.GetWall().size()));
    if (!shown || mine || m_fViewer.IsSet()) return;
    // A concealed kong is robbed only by thirteen orphans.
    const int my = m_Rule.GetMySeat();
    if (m_Rule.MustGuoShui(my, t0)) {
        TraceLog(0, "(AnGang: %d must guo shui)", t0);
    } else {
        FanResult result;
        const int tai = WinCheck(t0, &result);
        if (tai >= m_ParaServer.Di && result[52] > 0) m_fCanHu.Set();
    }
    ShowActionMenu();
}

void CMainFrame::BuGang(int tile) {
    if (!IsKnownKind(tile)) return SceneDrop("BuGang", "a tile without a face");
    const int seat = m_Rule.GetCurrentSeat();
    const int p = ConvertPos(seat);
    if (p < 0 || p > 3) return SceneDrop("BuGang", "no screen position for the current seat");
    int j = -1;
    if (!m_Checker.FindBuGang(tile, m_Rule.GetMelds(seat), &j) || j < 0 || j >= t_MingPaiCtrl::CAPACITY) return;
    if (!m_Rule.BuGang(tile)) return SceneDrop("BuGang", "refused by the state of the hand");
    m_fRequestSent.Clear();
    const bool mine = m_Rule.IsMyTurn();
    if (mine) {
        m_fCanAnGang.Clear();
        m_fCanBuGang.Clear();
    }
    LowerOwnRaised();
    RefreshHand(seat);
    const int kinds[1] = {KindOf(tile)}, records[1] = {4 * j + 3};
    if (!DrawMeldFaces(p, j, kinds, records, 1, true, "Failed to create GLTileImage tip")) return;
    m_MingPaiCtrl[p].m_Slots[j].ShowKong();
    m_BiPaiCtrl.TakeBack();
    if (!m_Rule.GetWall().empty()) m_Rule.GetWall().pop_back();
    if (mine || m_fViewer.IsSet()) return;
    // Any winning hand may rob an added kong.
    const int my = m_Rule.GetMySeat();
    if (m_Rule.MustGuoShui(my, tile)) {
        TraceLog(0, "(BuGang: %d must guo shui)", tile);
    } else {
        FanResult result;
        if (WinCheck(tile, &result) >= m_ParaServer.Di) m_fCanHu.Set();
    }
    ShowActionMenu();
}
