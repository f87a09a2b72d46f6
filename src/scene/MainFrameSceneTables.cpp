// What the scene contributes to the main frame's tables.
#include "frame/CMainFrame.h"

CMainFrame::MessageEntries CMainFrame::SceneMessageEntries() { return {}; }
CMainFrame::StartupSteps CMainFrame::SceneStartupSteps() { return {}; }
void CMainFrame::SceneHooks(Hooks&) {}
