// What the shop contributes to the main frame's tables.
#include "frame/CMainFrame.h"

CMainFrame::MessageEntries CMainFrame::ShopMessageEntries() { return {}; }
CMainFrame::StartupSteps CMainFrame::ShopStartupSteps() { return {}; }
void CMainFrame::ShopHooks(Hooks&) {}
