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

// The screen position whose status panel shows the player; -1 when none does. Until the
// status panels land the panels follow the seats.
int CMainFrame::PanelShowing(const char* userId) {
    const int seat = FindSeatByName(userId);
    return seat < 0 ? -1 : ConvertPos(seat);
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
        // The panels close and are filled with the players at their new places here once the
        // status panels land; their form changes then bring the next step.
        PlaySound("sound\\m04.wav");
        m_SeatWindCtrl.Conceal();
        m_fWaitStatusPanels.Set();
        for (int i = 0; i < 4; ++i) {
            const int j = PanelShowing(m_strWindDraw[i]);
            if (j < 0) TraceLog(0, "(AnimeSeat:ParameterAnimeSeat::EMPTY %s not found)", m_strWindDraw[i].GetString());
            if (!ComposeWind(i, j)) return;
        }
        SetTimer(TIMER_SEAT, kSeatStepTime);
        break;
    case 4:
        PlaySound("sound\\m04.wav");
        m_SeatWindCtrl.Reveal(-1);
        SetTimer(TIMER_SEAT, kSeatStepTime);
        break;
    case 5:
        m_fWaitStatusPanels.Clear();
        m_SeatWindCtrl.Hide();
        RollDice(PanelShowing(m_strWindDraw[0]), &m_nDice[0]);
        break;
    case 6:
        ResetDice();
        for (int i = 0; i < 4; ++i) {
            const int j = PanelShowing(m_strSeatUID[i]);
            if (j < 0) TraceLog(0, "(AnimeSeat:ParameterAnimeSeat::FRONT2 %s not found)", m_strSeatUID[i].GetString());
            if (!ComposeWind(i, j)) return;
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
    m_SeatWindCtrl.Hide();
    SendRequest("%d", TEVOProtocol::CS_ANIMESEATEND);
    MenFeng(m_nMenFeng);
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
    m_SeatWindCtrl.Hide();
    SendRequest("%d", TEVOProtocol::CS_ANIMESEATEND);
}
