/*
 * Starts a screen without a display and ends either kind: input goes back first, then the cursor
 * and surfaces go.
 */
#include "widgets/GLScreen.h"

#include "platform/Clock.h"
#include "widgets/GLObject.h"

GLScreen::GLScreen(GLNotifySink* notify, int width, int height)
    : m_hWndNotify(notify), m_FontName("標楷體"), m_nWidth(width), m_nHeight(height) {}

GLScreen::~GLScreen() {
    GiveBackInput();
    delete m_pCursor;
    ReleaseDisplay();
}

DWORD GLScreen::Now() const { return platform::Tick(); }
