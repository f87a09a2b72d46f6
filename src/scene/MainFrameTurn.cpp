// The turn of play: whose turn it is, a draw from the wall, a discard into the river, and for
// the own seat what it may do next. The client's own win check weighs the fan items of the
// hand with the table's fan values; a win is offered only when the sum reaches the minimum.
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "widgets/WidgetCodes.h"

// Carries a turn from the server's messages into the rule state, the hand and river controls, and
// the flags for what the own seat may do. CurrentSeat opens the turn, DrawTile and DropTile apply
// the moves, and each of them ends early for a viewer. OwnTurnOffers and ClaimOffers set the offer
// flags, with WinCheck deciding on a win, and the action menu is shown after that. The handlers
// test a message before changing any widget, so a dropped one leaves the table as it was.
int CMainFrame::SumTai(const FanResult& result) const {
    int tai = 0;
    // Slot 0 and slots 73 and 74 never count towards the sum. Two of an item worth 1 and one of an
    // item worth 4 give 2 * 1 + 1 * 4 = 6.
    for (int i = 1; i < FAN_SLOTS; ++i)
        if (i != 73 && i != 74) tai += result[i] * m_Score[i];
    return tai;
}

// Returns -1 for a hand that is not complete, and otherwise the sum, even when it is below the
// minimum, so callers can tell the two apart. The result is filled only in the second case. A
// claimed tile is passed as extra; 0 checks the hand as it stands.
int CMainFrame::WinCheck(int extra, FanResult* result) {
    const int my = m_Rule.GetMySeat();
    TileCode hand[MAX_HAND_TILES + 1] = {};
    const int n = m_Rule.CopyHand(my, hand, MAX_HAND_TILES, extra);
    if (n <= 0 || !m_Checker.CanWin(n, hand)) return -1;
    result->Clear();
    m_Checker.CheckHu(m_Rule, m_Score, *result, my, extra);
    FormatFanCounts(*result);
    const int tai = SumTai(*result);
    if (tai >= m_ParaServer.Di)
        TraceLog(0, "(%s) 台數(%d)達設定值(%d), 胡牌.(%s)", "WinCheck", tai, m_ParaServer.Di, m_szFanCounts);
    else
        TraceLog(0, "(%s) 台數(%d)未達設定值(%d), 無法胡牌.(%s)", "WinCheck", tai, m_ParaServer.Di, m_szFanCounts);
    return tai;
}

bool CMainFrame::OwnFourOfLastDrawn() {
    const TileCode last = m_Rule.GetLastDrawn();
    return last != 0 && !m_Rule.IsWallEnd() && !m_Rule.IsJustClaimed() &&
           m_Checker.HasAnGang(last, m_Rule.GetHand(m_Rule.GetMySeat()));
}

// Concealed kong and added kong (of testTile); the self-drawn win is the callers' win check.
void CMainFrame::OwnTurnOffers(int testTile) {
    const int my = m_Rule.GetMySeat();
    const std::vector<TileCode>& hand = m_Rule.GetHand(my);
    const bool kongsAllowed = !m_Rule.IsWallEnd() && !m_Rule.IsJustClaimed();
    // A hand that is not ready may use any four it holds; a ready one may use only the tile just
    // drawn.
    bool anGang = m_Rule.GetTing(my) == 0 ? m_Checker.FindAnGang(hand, nullptr)
                                          : m_Rule.GetLastDrawn() != 0 && m_Checker.HasAnGang(m_Rule.GetLastDrawn(), hand);
    if (anGang && kongsAllowed) m_fCanAnGang.Set();
    if (kongsAllowed && testTile != 0 && m_Checker.FindBuGang(testTile, m_Rule.GetMelds(my), nullptr)) m_fCanBuGang.Set();
}

void CMainFrame::ClaimOffers(int tile, int discarderPos) {
    const int my = m_Rule.GetMySeat();
    const std::vector<TileCode>& hand = m_Rule.GetHand(my);
    for (t_Flag* f : {&m_fCanChi, &m_fCanPeng, &m_fCanMingGang, &m_fCanHu}) f->Clear();
    if (m_Rule.GetTing(my) == 0) {
        // A chi is open only on a discard from the left neighbour. A ready hand skips this whole
        // block and can only win.
        if (discarderPos == SEAT_LEFT && m_Checker.FindChi(tile, hand, nullptr)) m_fCanChi.Set();
        if (!m_Rule.IsPassedPeng(my, tile) && m_Checker.FindPeng(tile, hand, nullptr)) m_fCanPeng.Set();
        if (!m_Rule.IsWallEnd() && m_Checker.FindMingGang(tile, hand, nullptr)) m_fCanMingGang.Set();
    }
    // Leaving here bars just the win; the chi, peng and kong flags set above stay open.
    if (m_Rule.MustGuoShui(my, tile)) {
        TraceLog(0, "(DropTile: %d must guo shui)", tile);
        return;
    }
    FanResult result;
    // With a minimum of 5, a sum of 5 offers the win, a sum of 3 records the tile with AddGuoShui,
    // and -1 does neither.
    const int tai = WinCheck(tile, &result);
    if (tai >= m_ParaServer.Di)
        m_fCanHu.Set();
    else if (tai >= 0)
        m_Rule.AddGuoShui(my, tile);
    if (tai >= 0 && m_BiPaiCtrl.GetCount() == 0 && result[25] < 1)
        TraceLog(1, "(DropTile: HAIDILAOYU didn't appear. TEVORule::m_Table.BiPai size(%d) not correct!)",
                 int(m_Rule.GetWall().size()));
}

void CMainFrame::RaiseDrawnTile() {
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[SEAT_DOWN];
    // Testing IsRaised makes a second call harmless, as a raised tile is not raised again.
    if (m_Rule.IsMyTurn() && m_Rule.GetTing(m_Rule.GetMySeat()) == 0 && own.m_nDrawn && !own.IsRaised(0))
        own.RaiseSlot(0);
}

void CMainFrame::CurrentSeat(int seat, int reason) {
    if (!TEVORule::IsSeat(seat)) return SceneDrop("CurrentSeat", "seat out of range");
    m_fRequestSent.Clear();
    FinishOpeningAnimations();
    HideChoiceMenu();
    CancelActionMenu(TRUE);
    m_Rule.SetCurrentSeat(seat);
    // A turn that passes on normally means nobody claimed the last discard, so it now joins the
    // river of the rule state. For other reasons it is not added.
    if (reason == REASON_TURN && m_Rule.GetLastDiscard() != 0) m_Rule.AddToRiver(m_Rule.GetLastDiscard());
    if (!m_Rule.IsMyTurn() || reason != REASON_TURN || m_fViewer.IsSet()) return;
    const int my = m_Rule.GetMySeat();
    // Three cases follow: flowers still to be replaced, a hand that already has its full count and
    // must discard, and a hand that must draw first. A ready hand does not draw by itself here but
    // has m_pDraw activated.
    if (!m_Rule.IsBuHuaEnd()) {
        m_fBuHuaPending.Set();
        ActionBuHua();
    } else if (m_Rule.NeedDiscard()) {
        OwnTurnOffers(m_Rule.GetLastDrawn());
        FanResult result;
        if (WinCheck(0, &result) >= m_ParaServer.Di) m_fCanZiMo.Set();
        m_fMustDiscard.Set();
    } else {
        m_fMayDraw.Set();
        if (m_Rule.GetTing(my) == 0)
            ActionDraw();
        else if (!m_pDraw.empty())
            m_pDraw->Active();
    }
    if (m_fCanZiMo.IsSet()) ShowActionMenu();
}

// A tile of 0 means the draw is known but not its face, so the rule state's hand and the refresh
// are skipped while both walls still shrink by one.
void CMainFrame::DrawTile(int tile) {
    if (tile != 0 && !IsKnownKind(tile)) return SceneDrop("DrawTile", "a tile without a face");
    const int seat = m_Rule.GetCurrentSeat();
    const int p = ConvertPos(seat);
    if (p < 0 || p > 3) return SceneDrop("DrawTile", "no screen position for the current seat");
    if (tile != 0 && !m_Rule.DrawTile(tile)) return SceneDrop("DrawTile", "refused by the state of the hand");
    m_fRequestSent.Clear();
    const bool mine = m_Rule.IsMyTurn();
    if (mine) m_fMayDraw.Clear();
    m_BiPaiCtrl.TakeFront(true);
    if (!m_Rule.GetWall().empty()) m_Rule.GetWall().pop_back();
    if (tile != 0)
        RefreshHand(seat);
    else if (mine)
        TraceLog(1, "(DrawTile: client don't get draw tile data)");
    t_ShouPaiCtrl& c = m_ShouPaiCtrl[p];
    // Set outright, because with tile 0 no refresh has run to work out the drawn slot.
    c.m_nDrawn = 1;
    c.m_Slots[0].Show();
    if (!mine) return;
    RaiseDrawnTile();
    if (m_fViewer.IsSet()) return;
    OwnTurnOffers(tile);
    FanResult result;
    const int tai = WinCheck(0, &result);
    if (tai >= m_ParaServer.Di)
        m_fCanZiMo.Set();
    else if (tai >= 0 && tile != 0)
        m_Rule.AddGuoShui(m_Rule.GetMySeat(), tile);
    if (tai >= 0 && m_BiPaiCtrl.GetCount() == 0 && result[24] < 1)
        TraceLog(1, "(DropTile: HAIDIMOYUE didn't appear. TEVORule::m_Table.BiPai size(%d) not correct!)",
                 int(m_Rule.GetWall().size()));
    // OwnTurnOffers may allow a concealed kong for an older four, but only a four that includes
    // the tile just drawn opens the menu here. Without a menu the discard is due, unless flowers
    // are pending.
    if (m_fCanZiMo.IsSet() || m_fCanBuGang.IsSet() || OwnFourOfLastDrawn())
        ShowActionMenu();
    else if (m_fBuHuaPending.IsClear())
        m_fMustDiscard.Set();
}

void CMainFrame::DropTile(int tile) {
    if (!IsKnownKind(tile)) return SceneDrop("DropTile", "a tile without a face");
    if (m_HePaiCtrl.IsFull()) return SceneDrop("DropTile", "the river is full");
    const int seat = m_Rule.GetCurrentSeat();
    const int p = ConvertPos(seat);
    if (p < 0 || p > 3) return SceneDrop("DropTile", "no screen position for the current seat");
    const bool mine = m_Rule.IsMyTurn();
    const int my = m_Rule.GetMySeat();
    // Must be found out before the rule state removes the tile; discarding from a complete hand
    // records that tile with AddGuoShui.
    bool wasComplete = false;
    if (mine) {
        const std::vector<TileCode>& hand = m_Rule.GetHand(my);
        wasComplete = m_Checker.CanWin(int(hand.size()), hand.data());
    }
    if (!m_Rule.DropTile(tile)) return SceneDrop("DropTile", "refused by the state of the hand");
    m_fRequestSent.Clear();
    if (mine) m_fMustDiscard.Clear();
    if (wasComplete) m_Rule.AddGuoShui(my, tile);
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[SEAT_DOWN];
    own.m_nSelection = own.m_nUsed - 1;
    auto face = MakeFace(0, KindOf(tile), GL_BASE_ID_FIRST);
    if (!face) {
        FailStep("Failed to create GLTileImage tips");
        return;
    }
    m_HePaiCtrl.Append(std::move(face));
    t_ShouPaiCtrl& c = m_ShouPaiCtrl[p];
    c.m_nDrawn = 0;
    c.m_Slots[0].Hide();
    if (mine) own.LowerTile(-1);
    RefreshHand(seat);
    if (m_fViewer.IsSet()) return;
    m_fDeclare3.Clear();
    m_fDeclare4.Clear();
    if (mine) {
        HideChoiceMenu();
        CancelActionMenu(TRUE);
        return;
    }
    ClaimOffers(tile, p);
    ShowActionMenu();
}

// The flag is set only at the end, so a call that failed to make a face can be repeated, while
// later calls do nothing.
void CMainFrame::LayOwnHand() {
    if (m_fHandLaid.IsSet()) return;
    const std::vector<TileCode> hand = m_Rule.GetHand(m_Rule.GetMySeat());
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[SEAT_DOWN];
    for (size_t i = 0; i < hand.size(); ++i) {
        auto face = MakeFace(0, KindOf(hand[i]), GLBaseID(1));
        if (!face) {
            FailStep("Failed to create GLTileImage tips");
            return;
        }
        own.SetTile(std::move(face), int(i), KindOf(hand[i]), false);
    }
    PlaySound("sound\\m04.wav");
    own.ShowAllStand(hand.size() == 14);
    m_fHandLaid.Set();
}

// Gives the hand index to discard, or -1 for the drawn tile. With 14 slots in use, a hit on slot 3
// selects index 10, and slot 0 selects 13, which becomes -1 while a drawn tile is there. A null
// point or a miss keeps the earlier selection.
int CMainFrame::ChooseDropIndex(const POINT* point) {
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[SEAT_DOWN];
    const int used = own.m_nUsed;
    if (point)
        for (int s = 0; s < used && s < t_ShouPaiCtrl::CAPACITY; ++s)
            if (own.m_Slots[s].HitTest(point->x, point->y)) {
                own.m_nSelection = used - 1 - s;
                own.RaiseTile(own.m_nSelection);
                break;
            }
    return own.m_nDrawn && own.m_nSelection == used - 1 ? -1 : own.m_nSelection;
}

// Takes the index as ChooseDropIndex returns it and maps it back, so index 10 of 14 hides slot 3.
// A ready hand can only discard the drawn tile, hence slot 0 whatever the index.
void CMainFrame::HideDroppedSlot(int index, bool readyHand) {
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[SEAT_DOWN];
    if (index < 0 || readyHand) {
        own.m_Slots[0].Hide();
        own.m_nDrawn = 0;
    } else if (t_TileSlot* slot = own.Slot(own.m_nUsed - 1 - index)) {
        slot->Hide();
    }
}

void CMainFrame::PutAwayDrawnFlower() {
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[SEAT_DOWN];
    // Lowered before it is hidden, since RaiseDrawnTile passes over a slot that still counts as
    // raised.
    if (own.m_nDrawn) own.LowerSlot(0);
    own.m_nDrawn = 0;
    own.m_Slots[0].Hide();
}
