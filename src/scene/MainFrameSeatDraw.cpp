// The seat draw at the first hand of a cycle: the owner throws, four face-down wind tiles show
// who drew which wind, the status panels close and reopen with the players at their new
// places, the player who drew East throws again, and the tiles show the seat winds before the
// deal begins. One step per WM_ANIMESEAT.
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "widgets/WidgetCodes.h"

namespace {

constexpr UINT kSeatStepTime = 1000;

}  // namespace

// The screen position whose status panel shows the player; -1 when none does.
int CMainFrame::PanelShowing(const char* userId) {
    if (!userId || !*userId) return -1;
    for (int pos = 0; pos < 4; ++pos)
        if (m_StatusMenu[pos].IsUID(userId)) return pos;
    return -1;
}

// The four panels filled with the players at their new places: panel p shows the player of
// seat (s + p) mod 4, s the seat of the player the screen is centred on.
void CMainFrame::FillPanelsBySeat() {
    int self = FindSeatByName(GetSelfName());
    if (self < 0) self = 0;
    for (int p = 0; p < 4; ++p) FillStatus(p, m_strSeatUID[(self + p) % 4]);
}

bool CMainFrame::ComposeWind(int wind, int pos) {
    if (pos < 0 || pos > 3) return true;
    auto face = MakeFace(pos, SUIT_WIND * 16 + wind, GL_BASE_ID_FIRST);
    if (!face) {
        FailStep("Failed to create GLTileImage tips");
        return false;
    }
    m_SeatWindCtrl.Compose(pos, face.get());
    return true;
}

LRESULT CMainFrame::AnimeSeat(WPARAM, LPARAM) {
    if (m_fSeatAnime.IsClear()) return 0;
    SeatDrawStep(m_nSeatStep);
    return 0;
}

void CMainFrame::SeatDrawStep(int step) {
    switch (step) {
    case 0:
        RollDice(PanelShowing(m_szChief), &m_nDice[3]);
        break;
    case 1:
        ResetDice();
        PlaySound("sound\\m04.wav");
        m_SeatWindCtrl.Conceal();
        SetTimer(TIMER_SEAT, kSeatStepTime);
        break;
    case 2:
        for (int i = 0; i < 4; ++i) {
            const int j = PanelShowing(m_strWindDraw[i]);
            if (j < 0) TraceLog(0, "(AnimeSeat:ParameterAnimeSeat::FRONT1 %s not found)", m_strWindDraw[i].GetString());
            if (!ComposeWind(i, j)) return;
        }
        PlaySound("sound\\m04.wav");
        m_SeatWindCtrl.Reveal(-1);
        SetTimer(TIMER_SEAT, kSeatStepTime);
        break;
    case 3:
        // The panels close and are filled anew; their form changes bring the next step.
        for (int pos = 3; pos >= 0; --pos) StatusToggle(pos);
        PlaySound("sound\\m04.wav");
        m_SeatWindCtrl.Conceal();
        m_fWaitStatusPanels.Set();
        FillPanelsBySeat();
        for (int i = 0; i < 4; ++i) {
            const int j = PanelShowing(m_strWindDraw[i]);
            if (j < 0) TraceLog(0, "(AnimeSeat:ParameterAnimeSeat::EMPTY %s not found)", m_strWindDraw[i].GetString());
            if (!ComposeWind(i, j)) return;
        }
        break;
    case 4:
        for (int pos = 3; pos >= 0; --pos) StatusOpen(pos);
        PlaySound("sound\\m04.wav");
        m_SeatWindCtrl.Reveal(-1);
        break;
    case 5:
        m_fWaitStatusPanels.Clear();
        m_SeatWindCtrl.Hide();
        RollDice(PanelShowing(m_strWindDraw[0]), &m_nDice[0]);
        break;
    case 6:
        if (m_nDiceSet == 1) LogStakeLine();
        ResetDice();
        for (int i = 0; i < 4; ++i) {
            const int j = PanelShowing(m_strSeatUID[i]);
            if (j < 0) TraceLog(0, "(AnimeSeat:ParameterAnimeSeat::FRONT2 %s not found)", m_strSeatUID[i].GetString());
            if (!ComposeWind(i, j)) return;
            if (j >= 0) m_StatusMenu[j].SetFeng((i - m_Rule.GetDealer() + 4) % 4);
        }
        PlaySound("sound\\m04.wav");
        m_SeatWindCtrl.Reveal(-1);
        SetTimer(TIMER_SEAT, kSeatStepTime);
        break;
    default:
        EndSeatDraw();
        return;
    }
    ++m_nSeatStep;
}

void CMainFrame::EndSeatDraw() {
    if (m_fSeatAnime.IsClear()) return;
    m_fSeatAnime.Clear();
    KillTimer(TIMER_SEAT);
    if (m_fDiceRolling.IsSet() || m_fDiceReveal.IsSet()) DeAnimeDice();
    m_nSeatStep = 0;
    m_SeatWindCtrl.Hide();
    for (int seat = 0; seat < 4; ++seat) {
        const int pos = ConvertPos(seat);
        if (pos < 0 || pos > 3) continue;
        const bool dealer = seat == m_Rule.GetDealer();
        m_StatusMenu[pos].SetZhuang(dealer ? TRUE : FALSE, dealer ? m_Rule.GetDealerRepeat() : 0);
    }
    SendRequest("%d", TEVOProtocol::CS_ANIMESEATEND);
    MenFeng(m_nMenFeng);
    // At a new cycle each seat takes the tone its player chose, unless it has one already.
    if (m_Rule.IsNewCycle())
        for (int seat = 0; seat < 4; ++seat) {
            auto tone = m_mapTone.find(m_strSeatUID[seat]);
            if (!m_PhraseMenu.SeatToneSet(seat) && tone != m_mapTone.end()) m_PhraseMenu.SetSeatTone(seat, tone->second);
        }
    DealTile(m_nDealtCount, m_nDealtTiles);
    TakeDealFromWallList();
    BeginAnimeDeal();
}

void CMainFrame::DeAnimeSeat() {
    if (m_fSeatAnime.IsClear()) return;
    m_fSeatAnime.Clear();
    StopTimer(TIMER_SEAT);
    StopTimer(TIMER_DICE);
    DeAnimeDice();
    m_nSeatStep = 0;
    m_SeatWindCtrl.Hide();
    FillPanelsBySeat();
    for (t_StatusMenu& panel : m_StatusMenu) {
        if (panel.m_nStatus == t_StatusMenu::STATUS_TINY)
            panel.ShowTiny();
        else
            panel.ShowExtend();
    }
    SendRequest("%d", TEVOProtocol::CS_ANIMESEATEND);
}
