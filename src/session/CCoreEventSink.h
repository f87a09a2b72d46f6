// The binding's callbacks, forwarded to the main frame that made it.
#pragma once

#include "session/CQORCore.h"

class CMainFrame;

class CCoreEventSink final : public CQORCore {
public:
    explicit CCoreEventSink(CMainFrame& frame) : m_Frame(frame) {}
    void OnSessionCreated() override;
    void OnSessionJoined() override;
    void OnDisconnect() override;
    void OnSessionFail() override;
    void OnSessionData() override;

private:
    CMainFrame& m_Frame;
};
