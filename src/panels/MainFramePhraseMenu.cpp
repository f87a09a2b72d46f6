// The phrase panel's handlers, the phrase hot keys and the voice-table look-ups of the seats.
#include <string>

#include "frame/CMainFrame.h"

// Steps through the tone, emotion and index of the phrase panel and sends the selected phrase as
// request 138, either from the play button or from a hot key.
LRESULT CMainFrame::OnPhraseToneClick(WPARAM, LPARAM) {
    m_PhraseMenu.NextTone();
    return 0;
}

LRESULT CMainFrame::OnPhraseEmotionClick(WPARAM, LPARAM) {
    m_PhraseMenu.NextEmotion();
    return 0;
}

LRESULT CMainFrame::OnPhraseIndexClick(WPARAM, LPARAM) {
    m_PhraseMenu.NextIndex();
    return 0;
}

LRESULT CMainFrame::OnPhrasePlayClick(WPARAM, LPARAM) {
    m_PhraseMenu.Hide();
    PanelsSendText((std::to_string(138) + " " + std::to_string(m_PhraseMenu.PhraseNumber())).c_str());
    return 0;
}

LRESULT CMainFrame::OnPhraseExitClick(WPARAM, LPARAM) {
    m_PhraseMenu.Hide();
    return 0;
}

void CMainFrame::SendPhraseHotkey(int key, BOOL shift) {
    // Shift adds 8, so keys 1 to 8 reach hot keys 1 to 16: key 3 with shift selects 11.
    if (key < 1 || key > 8) return;
    m_PhraseMenu.SelectHotkey(key + (shift ? 8 : 0));
    m_PhraseMenu.Hide();
    PanelsSendText((std::to_string(138) + " " + std::to_string(m_PhraseMenu.PhraseNumber())).c_str());
}
