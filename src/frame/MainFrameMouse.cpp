// Clicks that no widget took, and every mouse move.
#include "frame/CMainFrame.h"
#include "platform/win_macros.h"

LRESULT CMainFrame::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    if (m_fViewer.IsSet()) return 0;
    // A click on the table draws the own tile or sends the flower replacement.
    if (m_fBuHuaPending.IsSet()) {
        if (m_Rule.IsBuHuaEnd()) Hook(m_Hooks.ActionBuHua);
    } else if (m_fMayDraw.IsSet()) {
        Hook(m_Hooks.ActionDraw);
    }
    return DefaultProc(WM_LBUTTONDOWN, wParam, lParam);
}

LRESULT CMainFrame::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    return DefaultProc(WM_LBUTTONUP, wParam, lParam);
}

LRESULT CMainFrame::OnRButtonUp(WPARAM wParam, LPARAM lParam) {
    if (m_fViewer.IsSet()) return 0;
    if (m_fActionMenuShown.IsSet())
        Hook(m_Hooks.CancelActionMenu, TRUE);
    else if (!(m_Hooks.CloseFirstOpenPanel && m_Hooks.CloseFirstOpenPanel(*this)))
        Hook(m_Hooks.PopAction);
    return DefaultProc(WM_RBUTTONUP, wParam, lParam);
}

LRESULT CMainFrame::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    Hook(m_Hooks.SettingButtonHover, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    return DefaultProc(WM_MOUSEMOVE, wParam, lParam);
}
