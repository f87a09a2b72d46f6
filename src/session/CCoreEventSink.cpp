/*
 * Passes session events on to the frame; refusals and wait timeouts both arrive as OnSessionFail,
 * and creation needs no action.
 */
#include "session/CCoreEventSink.h"

#include "frame/CMainFrame.h"

void CCoreEventSink::OnSessionCreated() {}
void CCoreEventSink::OnSessionJoined() { m_Frame.JoinEvent(GetData(), GetDataLength()); }
void CCoreEventSink::OnDisconnect() { m_Frame.OnServerDisconnect(); }
void CCoreEventSink::OnSessionFail() { m_Frame.OnSessionClose(); }
void CCoreEventSink::OnSessionData() { m_Frame.SessionEvent(GetData(), GetDataLength()); }
