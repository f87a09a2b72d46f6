// What the session contributes to the main frame's tables.
#include "frame/CMainFrame.h"

CMainFrame::MessageEntries CMainFrame::SessionMessageEntries() { return {}; }
