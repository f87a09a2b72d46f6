// The binding of the hall's session library: loads it by name and binds its entry points,
// hooks the frame window to receive what the library posts, starts the library, enters or
// creates the table's session under a wait timer, turns each event code into one of five
// callbacks, and sends the request texts. One binding object per process; everything runs
// on the user-interface thread.
#pragma once

#include "platform/Window.h"
#include "platform/win_types.h"

class CQORCore {
public:
    enum Action : int {
        ACTION_FAILED = -1,
        ACTION_CREATE_SESSION = 0,
        ACTION_JOIN_SESSION = 1,
        ACTION_SERVER_SESSION = 2,
    };
    static constexpr int DATA_SIZE = 1024;
    static constexpr int INFO_SIZE = 80;
    static constexpr int AD_SIZE = 1104;

    // Binds the library; on failure shows its box and LoadSuccess() is FALSE.
    CQORCore();
    virtual void OnSessionCreated() = 0;
    virtual void OnSessionJoined() = 0;
    virtual void OnDisconnect() = 0;
    virtual void OnSessionFail() = 0;
    virtual void OnSessionData() = 0;
    // Stops the wait timer, leaves the session, shuts the library down, unloads it and
    // unhooks the frame.
    virtual ~CQORCore();
    CQORCore(const CQORCore&) = delete;
    CQORCore& operator=(const CQORCore&) = delete;

    BOOL LoadSuccess() const { return m_bLoadSuccess; }
    // Hooks the frame, starts the library and reads the session kind: one of Action.
    int Start(platform::Window& frame, const char* gameId, const char* lobbyClass, const char* lobbyTitle);
    BOOL EnterSession(UINT timerId, int waitSeconds);
    BOOL CreateServerSession(UINT timerId, int waitSeconds, const char* note);
    // Hands `length` bytes (the NUL counted) to the library; a refused send is logged.
    void SendToServer(const char* data, int length);
    // Copy the 80-byte text into `out` (room for 80); FALSE before the library was started.
    BOOL GetUserName(char* out) const;
    BOOL GetNickname(char* out) const;
    const char* GetSessionKind() const { return m_szKind; }

    // The hook on the frame window: the library's two messages, then the frame's own handler.
    LRESULT WindowProc(platform::Window& window, UINT message, WPARAM wParam, LPARAM lParam);
    // One tick of the wait timer.
    void WaitTimerProc();
    void OnWaitTimeout();

    const char* GetData() const { return m_szData; }
    int GetDataLength() const { return m_nDataLength; }
    BOOL IsJoined() const { return m_bJoined; }
    BOOL IsCreated() const { return m_bCreated; }
    int GetWaited() const { return m_nWaited; }

protected:
    BYTE m_AdResult[AD_SIZE] = {};
    int m_bAdPending = 0;
    int m_bAdReceived = 0;
    int m_bLoadSuccess = 0;
    int m_bCreated = 0;
    int m_bJoined = 0;
    int m_bStartedWithLobby = 0;
    int m_bInfoValid = 0;
    UINT m_nWaitTimerID = 0;
    int m_nWaitLimit = 0;
    int m_nWaited = 0;
    int m_nDataLength = 0;
    char m_szData[DATA_SIZE] = {};
    char m_szGameID[12] = {};

private:
    void OnQorSession(WPARAM wParam, LPARAM lParam);
    void OnAdResult();
    void Dispatch(int event);
    void StartWaitTimer(UINT timerId, int waitSeconds);
    void KillWaitTimer();
    void Unhook();

    platform::Window* m_pFrame = nullptr;
    platform::Window::Handler m_PrevHandler;
    bool m_bHooked = false;
    int m_nSession = -1;
    char m_szUser[INFO_SIZE] = {};
    char m_szNick[INFO_SIZE] = {};
    char m_szKind[INFO_SIZE] = {};
    char m_szReceive[DATA_SIZE] = {};
};
