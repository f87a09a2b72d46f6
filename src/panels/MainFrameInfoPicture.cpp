// The table information board (turn countdown, slide) and the picture panel's handlers.
#include <string>

#include "frame/CMainFrame.h"
#include "platform/Clock.h"

// Connects the information board and the picture panel to the frame. A countdown tick reports the
// remaining count only when it changed, so going from 5 to 4 gives 4, while an unchanged or
// stopped board gives -1. The open and close clicks first tell the board which way to go, then
// stamp the slide clock and raise the slide flag.
int CMainFrame::TurnCountdownTick(DWORD) {
    const int before = m_InfoMenu.m_nRemaining;
    if (!m_InfoMenu.m_bRunning) return -1;
    m_InfoMenu.Tick();
    return m_InfoMenu.m_nRemaining != before ? m_InfoMenu.m_nRemaining : -1;
}

int CMainFrame::InfoSlideStep() { return m_InfoMenu.SlideStep() ? 1 : 0; }

LRESULT CMainFrame::OnInfoOpenClick(WPARAM, LPARAM) {
    m_InfoMenu.Open();
    m_dwInfoSlideTick = platform::Tick();
    m_fInfoSlide.Set();
    return 0;
}

LRESULT CMainFrame::OnInfoCloseClick(WPARAM, LPARAM) {
    m_InfoMenu.Close();
    m_dwInfoSlideTick = platform::Tick();
    m_fInfoSlide.Set();
    return 0;
}

LRESULT CMainFrame::OnPictureMenuOver(WPARAM, LPARAM lParam) {
    m_PictureMenu.Hover(panels::PointX(lParam), panels::PointY(lParam));
    panels::Hide(m_SettingMenu.m_pButton);
    return 0;
}

LRESULT CMainFrame::OnPictureClick(WPARAM, LPARAM lParam) {
    const int cell = m_PictureMenu.Click(panels::PointX(lParam), panels::PointY(lParam));
    // A negative cell means nothing was picked and no request goes out; cell 7 is sent as "139 7".
    if (cell >= 0) PanelsSendText((std::to_string(139) + " " + std::to_string(cell)).c_str());
    return 0;
}

LRESULT CMainFrame::OnPictureExitClick(WPARAM, LPARAM) {
    m_PictureMenu.Hide();
    return 0;
}
