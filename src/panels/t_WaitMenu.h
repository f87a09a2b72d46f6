// The joiner's wait board: a message board, eight dots and the time waited so far, with an
// abort button that closes the program.
#pragma once

#include "foundation/OwnerPtr.h"
#include "panels/PanelKit.h"
#include "widgets/GLButton.h"
#include "widgets/GLImage.h"
#include "widgets/GLLabel.h"
#include "widgets/GLListBox.h"

class t_WaitMenu {
public:
    // Built on demand; a second call does nothing.
    panels::BuildStatus Build(const char* text, const panels::BuildContext& ctx);
    BOOL IsBuilt() const { return !m_pBack.empty(); }

    void Show();
    void Hide();
    void BringToTop();
    // A new wait: no dots, the clock from `now`, shown.
    void RestartClock(DWORD now);
    void UpdateTime();
    void AddBoardLine(const char* text);

    t_OwnerPtr<GLImage> m_pBack;
    t_OwnerPtr<GLButton> m_pAbort;
    t_OwnerPtr<GLImage> m_pDots[8];
    t_OwnerPtr<GLListBox> m_pBoard;
    t_OwnerPtr<GLLabel> m_pTime;
    int m_nDotsShown = 0;
    DWORD m_dwStartTick = 0;
    int m_bShown = 0;
    GLScreen* m_pScreen = nullptr;
};
