// What the in-game panels contribute to the main frame's tables.
#include "frame/CMainFrame.h"

CMainFrame::MessageEntries CMainFrame::PanelsMessageEntries() { return {}; }
CMainFrame::StartupSteps CMainFrame::PanelsStartupSteps() { return {}; }
void CMainFrame::PanelsHooks(Hooks&) {}
