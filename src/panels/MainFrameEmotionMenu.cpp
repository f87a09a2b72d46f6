// The emotion panel's handlers and its texts from the lobby.
#include <string>

#include "frame/CMainFrame.h"

LRESULT CMainFrame::OnEmotionMenuBack(WPARAM, LPARAM) { return 0; }

LRESULT CMainFrame::OnEmotionMenuOver(WPARAM, LPARAM lParam) {
    // The one-second tip timer starts only when Hover returns true for the point unpacked from
    // lParam.
    if (m_EmotionMenu.Hover(panels::PointX(lParam), panels::PointY(lParam))) SetTimer(TIMER_EMOTIONTIP, 1000);
    return 0;
}

LRESULT CMainFrame::OnEmotionMenuClick(WPARAM, LPARAM lParam) {
    const int emotion = m_EmotionMenu.Pick(panels::PointX(lParam), panels::PointY(lParam));
    // A negative pick means there is no emotion to send, and it would also be a bad index below.
    if (emotion < 0) return 0;
    // Number 219, the emotion and its text, parted by blanks, as in "219 5 text". The text goes
    // last, so blanks inside it do not shift the other fields.
    const std::string text = std::to_string(219) + " " + std::to_string(emotion) + " " + m_EmotionMenu.m_EmotionString[emotion];
    PanelsSendText(text.c_str());
    return 0;
}

LRESULT CMainFrame::OnEmotionPageUp(WPARAM, LPARAM) {
    m_EmotionMenu.PageUp();
    return 0;
}

LRESULT CMainFrame::OnEmotionPageDown(WPARAM, LPARAM) {
    m_EmotionMenu.PageDown();
    return 0;
}

LRESULT CMainFrame::OnEmotionExitClick(WPARAM, LPARAM) {
    m_EmotionMenu.Hide();
    return 0;
}

void CMainFrame::HideEmotionTip() { m_EmotionMenu.TipExpire(); }

void CMainFrame::SetEmotionText(int slot, const char* text, BOOL showOnLabel) {
    m_EmotionMenu.SetText(slot, text, showOnLabel);
}
