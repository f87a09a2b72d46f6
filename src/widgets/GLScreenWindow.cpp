/*
 * Puts WindowProc in front of a window's own message handler and later restores the handler it
 * replaced.
 */
#include "widgets/GLScreen.h"

void GLScreen::TakeOverInput(platform::Window& input) {
    // Restores an earlier window first, since only one saved handler is kept.
    GiveBackInput();
    m_pInputWindow = &input;
    m_SavedProc = input.ReplaceHandler(
        [this](platform::Window&, UINT message, WPARAM wParam, LPARAM lParam) {
            return WindowProc(message, wParam, lParam);
        });
}

void GLScreen::GiveBackInput() {
    if (!m_pInputWindow) return;
    if (m_pInputWindow->IsAlive()) m_pInputWindow->ReplaceHandler(m_SavedProc);
    m_pInputWindow = nullptr;
    m_SavedProc = nullptr;
}

LRESULT GLScreen::ChainToSavedProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pInputWindow && m_SavedProc) return m_SavedProc(*m_pInputWindow, message, wParam, lParam);
    return 0;
}
