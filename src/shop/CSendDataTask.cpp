/*
 * Hands the stored text to SendToServer; an empty text has length 1.
 */
#include "shop/CSendDataTask.h"

#include "frame/CMainFrame.h"

void CSendDataTask::OnRun() { SendToServer(m_strText.c_str(), int(m_strText.size()) + 1); }
