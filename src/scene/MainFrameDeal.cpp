// The deal and the sort: every 400 ms one seat takes its next tiles from the front of the
// wall, dealer first, until every hand is dealt; then the own hand is laid face down sorted
// and stood up, and the client tells the server it is ready. A first turn that arrives
// earlier finishes every opening animation at once.
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "widgets/WidgetCodes.h"

namespace {

constexpr UINT kDealPeriod = 400;
constexpr int kDealtTiles = 53;

}  // namespace

void CMainFrame::StopTimer(UINT id) { KillTimer(id); }

void CMainFrame::BeginAnimeDeal() {
    m_bDealAfterDice = false;
    m_BiPaiCtrl.Show();
    m_nDealLap = 0;
    m_nDealStep = 0;
    m_fDealing.Set();
    m_nDealCount = 4;
    SetTimer(TIMER_DEAL, kDealPeriod);
    if (m_fRiseStake.IsSet()) AnimeRiseStake();
}

void CMainFrame::AnimeDeal() {
    if (m_fDealing.IsClear()) return;
    if (m_fRiseStake.IsSet() && !m_pCongratulation.empty()) BringToTop(m_pCongratulation.get());
    for (int i = 0; i < m_nDealCount; ++i) m_BiPaiCtrl.TakeFront(false);
    m_BiPaiCtrl.Show();
    const int p = ConvertPos((m_Rule.GetDealer() + m_nDealStep) % 4);
    PlayObjectSound(p, "sound\\m02.wav");
    if (p >= 0 && p < 4) {
        t_ShouPaiCtrl& c = m_ShouPaiCtrl[p];
        for (int j = 0; j < m_nDealCount; ++j)
            if (t_TileSlot* slot = c.Slot(c.m_nUsed - 1 - 4 * m_nDealLap - j)) slot->ShowStand();
    }
    if (m_nDealStep == 3) {
        if (m_nDealLap == 3) {
            // The dealer's fourteenth tile, taken with the last seat's thirteenth.
            m_BiPaiCtrl.TakeFront(true);
            const int d = ConvertPos(m_Rule.GetDealer());
            if (d >= 0 && d < 4) {
                m_ShouPaiCtrl[d].m_nDrawn = 1;
                m_ShouPaiCtrl[d].m_Slots[0].Show();
            }
            KillTimer(TIMER_DEAL);
            m_fDealing.Clear();
            m_nSortStep = 0;
            m_fSorting.Set();
            SetTimer(TIMER_SORT, kDealPeriod);
            return;
        }
        ++m_nDealLap;
    }
    if (m_nDealLap == 3) m_nDealCount = 1;
    m_nDealStep = (m_nDealStep + 1) % 4;
}

// The own hand's standing pictures redrawn sorted, upright; the slots keep their states.
void CMainFrame::ShowOwnHandSorted() {
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[SEAT_DOWN];
    const std::vector<TileCode>& hand = m_Rule.GetHand(m_Rule.GetMySeat());
    for (size_t i = 0; i < hand.size(); ++i) {
        const int s = own.SlotOf(int(i));
        if (s < 0) continue;
        const int kind = KindOf(hand[i]);
        auto face = MakeFace(0, kind, GLBaseID(1));
        if (!face) {
            FailStep("Failed to create GLTileImage tips");
            return;
        }
        own.m_nStandKind[s] = kind;
        t_TileSlot& slot = own.m_Slots[s];
        if (own.m_pStandTable)
            DrawFaceInto(slot.m_pBlankStand.get(), slot.m_pStand.get(), face.get(), (*own.m_pStandTable)[s],
                         own.IsRaised(s) ? own.m_nRaiseStep : 0);
    }
}

static void ShowOwnSlots(t_ShouPaiCtrl& own, int handSize, bool standing) {
    for (int s = handSize == 14 ? 0 : 1; s < own.m_nUsed && s < t_ShouPaiCtrl::CAPACITY; ++s)
        standing ? own.m_Slots[s].ShowStand() : own.m_Slots[s].ShowBack();
}

void CMainFrame::AnimeSort() {
    TraceLog(0, "AnimeSort() begin!!");
    if (m_fSorting.IsClear()) return;
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[SEAT_DOWN];
    const int handSize = int(m_Rule.GetHand(m_Rule.GetMySeat()).size());
    PlaySound("sound\\m04.wav");
    if (m_nSortStep == 0) {
        ShowOwnSlots(own, handSize, false);
        m_nSortStep = 1;
        ShowOwnHandSorted();
        return;
    }
    ShowOwnSlots(own, handSize, true);
    KillTimer(TIMER_SORT);
    m_fSorting.Clear();
    // The item shop offers its crystals here, or says the client is ready (CS_SORTEND).
    CrystalOffer();
}

void CMainFrame::DeAnimeDeal() {
    if (m_fDealing.IsClear()) return;
    m_fDealing.Clear();
    StopTimer(TIMER_DEAL);
    for (t_ShouPaiCtrl& c : m_ShouPaiCtrl)
        for (int i = 0; i < 13; ++i)
            if (t_TileSlot* slot = c.Slot(c.m_nUsed - 1 - i)) slot->ShowStand();
    const int d = ConvertPos(m_Rule.GetDealer());
    if (d >= 0 && d < 4) {
        m_ShouPaiCtrl[d].m_nDrawn = 1;
        m_ShouPaiCtrl[d].m_Slots[0].Show();
    }
    while (m_BiPaiCtrl.GetCount() > m_BiPaiCtrl.m_nTotal - kDealtTiles && m_BiPaiCtrl.TakeFront(false)) {
    }
    m_BiPaiCtrl.Show();
    m_fSorting.Set();
    TraceLog(0, "CMainFrame::DeAnimeDeal execute DeAnimeSort()");
    DeAnimeSort();
}

void CMainFrame::DeAnimeSort() {
    if (m_fSorting.IsClear()) return;
    m_fSorting.Clear();
    StopTimer(TIMER_SORT);
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[SEAT_DOWN];
    ShowOwnHandSorted();
    for (int s = 0; s < own.m_nUsed && s < t_ShouPaiCtrl::CAPACITY; ++s)
        if (s != 0 || own.m_nDrawn) own.m_Slots[s].Show();
    ShowOwnSlots(own, int(m_Rule.GetHand(m_Rule.GetMySeat()).size()), true);
    SendRequest("%d", TEVOProtocol::CS_SORTEND);
}

void CMainFrame::FinishOpeningAnimations() {
    if (m_fSeatAnime.IsSet()) EndSeatDraw();
    if (m_fDiceRolling.IsSet() || m_fDiceReveal.IsSet() || m_bDealAfterDice) {
        DeAnimeDice();
        KillTimer(TIMER_DICE);
        BeginAnimeDeal();
    }
    if (m_fDealing.IsSet()) {
        DeAnimeDeal();
    } else if (m_fSorting.IsSet()) {
        TraceLog(0, "CMainFrame::CurrentSeat execute DeAnimeSort()");
        DeAnimeSort();
    }
}
