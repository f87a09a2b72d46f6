// Flowers laid out beside a hand, the replacement tile drawn from the back of the wall, and a
// seat's flower row restated; the eighth flower of another seat may be won on.
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "widgets/WidgetCodes.h"

// Keeps three things in step as flowers are laid and tiles replaced: the hand held by m_Rule, the
// pictures on screen and the flags for what the player may do next. BuHua and HuaPai check their
// input before they change anything, and a refused call ends in SceneDrop with the row and the
// state as they were. BuHua takes a tile off the wall, RecruitTile brings one into the hand, and
// HuaPai replaces a whole row instead of adding to it.
void CMainFrame::BuHua(int tile) {
    if (!IsKnownKind(tile) || !IsFlower(tile)) return SceneDrop("BuHua", "not a flower with a face");
    const int p = ConvertPos(m_Rule.GetCurrentSeat());
    if (p < 0 || p > 3) return SceneDrop("BuHua", "no screen position for the current seat");
    if (m_HuaPaiCtrl[p].IsFull()) return SceneDrop("BuHua", "more than eight flowers");
    if (!m_Rule.BuHua(tile)) return SceneDrop("BuHua", "refused by the state of the hand");
    m_fRequestSent.Clear();
    const bool mine = m_Rule.IsMyTurn();
    if (mine) m_fBuHuaPending.Clear();
    m_BiPaiCtrl.TakeBack();
    // The wall list shrinks along with the wall picture so that their counts stay equal; pop_back
    // on an empty vector is undefined, hence the test.
    if (!m_Rule.GetWall().empty()) m_Rule.GetWall().pop_back();
    auto face = MakeFace(p, KindOf(tile), GL_BASE_ID_FIRST);
    if (!face) {
        FailStep("Failed to create GLTileImage tips");
        return;
    }
    m_HuaPaiCtrl[p].Append(std::move(face));
    if (m_fViewer.IsSet() || mine) return;
    // Robbing the eighth flower: the checker alone decides, without the complete-hand test.
    const int my = m_Rule.GetMySeat();
    // Seven own flowers and the one just laid by another seat make eight. The win is offered only
    // when the tai of the result reach the table's Di.
    if (m_Rule.GetFlowers(my).size() == 7) {
        FanResult result;
        m_Checker.CheckHu(m_Rule, m_Score, result, my, 0);
        FormatFanCounts(result);
        if (SumTai(result) >= m_ParaServer.Di) m_fCanHu.Set();
    }
    ShowActionMenu();
}

void CMainFrame::RecruitTile(int tile) {
    if (!IsKnownKind(tile)) return SceneDrop("RecruitTile", "a tile without a face");
    // Read once, before the rule is called, since it picks both the flag passed on and the branch
    // below.
    const bool flowerPhase = !m_Rule.IsBuHuaEnd();
    if (!m_Rule.RecruitTile(tile, !flowerPhase)) return SceneDrop("RecruitTile", "refused by the state of the hand");
    m_fRequestSent.Clear();
    const int seat = m_Rule.GetCurrentSeat();
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[SEAT_DOWN];
    if (flowerPhase) {
        RefreshHand(seat);
    } else if (m_Rule.IsMyTurn()) {
        RefreshHand(seat);
        own.m_nDrawn = 1;
        own.m_Slots[0].Show();
        if (m_fViewer.IsClear()) {
            OwnTurnOffers(tile);
            FanResult result;
            if (WinCheck(0, &result) >= m_ParaServer.Di) m_fCanZiMo.Set();
            // Without an offer the player has to discard, unless an own flower still waits to be
            // laid.
            if (m_fCanZiMo.IsSet() || m_fCanBuGang.IsSet() || OwnFourOfLastDrawn())
                ShowActionMenu();
            else if (m_fBuHuaPending.IsClear())
                m_fMustDiscard.Set();
        }
    }
    RaiseDrawnTile();
}

void CMainFrame::HuaPai(int seat, int n, const int* tiles) {
    if (!TEVORule::IsSeat(seat)) return SceneDrop("HuaPai", "seat out of range");
    if (n < 0 || n > t_HuaPaiCtrl::CAPACITY || (n > 0 && !tiles)) return SceneDrop("HuaPai", "more than eight flowers");
    // The whole list is checked first, so one bad tile leaves the old row standing.
    for (int i = 0; i < n; ++i)
        if (!IsKnownKind(tiles[i]) || !IsFlower(tiles[i])) return SceneDrop("HuaPai", "not a flower with a face");
    const int p = ConvertPos(seat);
    if (p < 0 || p > 3) return SceneDrop("HuaPai", "no screen position for the seat");
    std::vector<TileCode>& flowers = m_Rule.GetFlowers(seat);
    flowers.clear();
    m_HuaPaiCtrl[p].SetCount(0, true);
    for (int i = 0; i < n; ++i) {
        InsertTileSorted(flowers, tiles[i]);
        auto face = MakeFace(p, KindOf(tiles[i]), GL_BASE_ID_FIRST);
        if (!face) {
            FailStep("Failed to create GLTileImage tips");
            return;
        }
        m_HuaPaiCtrl[p].Append(std::move(face));
    }
}
