// What the session contributes to the main frame's tables: its start-up steps and the
// frame's hooks into it. The library's WM_QOR_SESSION reaches the binding through its hook on
// the window, ahead of the message map, so the map has no entry of the session's.
#include "frame/CMainFrame.h"

CMainFrame::MessageEntries CMainFrame::SessionMessageEntries() { return {}; }

CMainFrame::StartupSteps CMainFrame::SessionStartupSteps() {
    StartupSteps s;
    s.initialize = {
        {5, 0, &CMainFrame::InitStepSession, "session library"},
        {6, 10, &CMainFrame::InitStepNameLists, "lobby name lists"},
    };
    return s;
}

void CMainFrame::SessionHooks(Hooks& hooks) {
    hooks.ActionDraw = &CMainFrame::ActionDraw;
    hooks.ActionBuHua = &CMainFrame::ActionBuHua;
    hooks.ActionDrop = &CMainFrame::ActionDrop;
    hooks.SendKeepAlive = &CMainFrame::SendKeepAlive;
    hooks.LeaveSession = &CMainFrame::LeaveSession;
    hooks.ZoneNameField = &CMainFrame::ZoneNameField;
}
