/*
 * Runs one game session through the session library. Start hooks the frame's window handler and
 * tells whether to create or join; EnterSession or CreateServerSession then opens the session and
 * starts the wait timer. Later the library's window messages reach OnQorSession through
 * WindowProc, and Dispatch turns their event numbers into virtual callbacks. A refusal or an
 * expired wait ends in OnSessionFail. m_bLoadSuccess guards each call through QORApi(), and the
 * frame must outlive this object because the destructor still uses it.
 */
#include "session/CQORCore.h"

#include <cstdio>
#include <cstring>

#include "platform/MessageBox.h"
#include "session/QORApi.h"
#include "session/SessionLog.h"

namespace {

constexpr const char* kCaptionError = "QORAPI - 錯誤";
constexpr const char* kCaptionStatus = "QORAPI - 狀況";

// The library's texts are trusted only up to their buffer: always end them.
void CopyInfo(char* out, const char* in) {
    // Copies the full INFO_SIZE bytes whatever the text's length, so both buffers must be that
    // large.
    std::memcpy(out, in, CQORCore::INFO_SIZE);
    out[CQORCore::INFO_SIZE - 1] = '\0';
}

}  // namespace

// A library that cannot be loaded does not stop construction: m_bLoadSuccess stays 0 and Start
// then returns ACTION_FAILED.
CQORCore::CQORCore() {
    if (!LoadQORApi()) {
        SessionLog("session library not bound: %s", QORApiError());
        platform::MessageBox(nullptr, "找不到或無法載入 QORAPI.DLL。", kCaptionError, MB_ICONERROR);
        m_bLoadSuccess = 0;
        return;
    }
    m_bAdPending = 1;
    m_bAdReceived = 0;
    m_bLoadSuccess = 1;
}

CQORCore::~CQORCore() {
    if (m_pFrame != nullptr) {
        // Whatever state the wait timer is in, it is stopped.
        m_pFrame->SetTimer(m_nWaitTimerID, 1000);
        m_pFrame->KillTimer(m_nWaitTimerID);
    }
    // The session is left before the library is shut down, and both before FreeQORApi lets go of
    // the library.
    if (m_bLoadSuccess) {
        QORApi().ExitSession(m_nSession);
        QORApi().QORExit();
    }
    FreeQORApi();
    Unhook();
}

// The hooked handler captures this, so it must leave the frame before the object is gone. Clearing
// m_bHooked makes a second call harmless.
void CQORCore::Unhook() {
    if (m_bHooked && m_pFrame != nullptr) m_pFrame->ReplaceHandler(m_PrevHandler);
    m_bHooked = false;
}

int CQORCore::Start(platform::Window& frame, const char* gameId, const char* lobbyClass, const char* lobbyTitle) {
    if (!m_bLoadSuccess) return ACTION_FAILED;
    m_pFrame = &frame;
    // Hooking twice would store our own handler as m_PrevHandler, and WindowProc would then call
    // itself without end. The hook is set before the library starts, so its first messages are not
    // missed.
    if (!m_bHooked) {
        m_PrevHandler = frame.ReplaceHandler([this](platform::Window& w, UINT m, WPARAM wp, LPARAM lp) {
            return WindowProc(w, m, wp, lp);
        });
        m_bHooked = true;
    }
    int result;
    if (lobbyClass == nullptr) {
        result = QORApi().QORInit(gameId);
    } else {
        result = QORApi().QORInitDLL(gameId, lobbyClass, lobbyTitle);
        m_bStartedWithLobby = 1;
    }
    if (result == -1) {
        platform::MessageBox(&frame, "QORAPI 啟動失敗。", kCaptionError, MB_ICONERROR);
        return ACTION_FAILED;
    }
    std::snprintf(m_szGameID, sizeof m_szGameID, "%s", gameId);
    // The library fills local buffers, and CopyInfo puts an ended copy in the members. The kind
    // text then decides which action the caller takes next.
    char user[INFO_SIZE] = {}, nick[INFO_SIZE] = {}, kind[INFO_SIZE] = {};
    QORApi().GET_QORINFO(user, nick, kind);
    CopyInfo(m_szUser, user);
    CopyInfo(m_szNick, nick);
    CopyInfo(m_szKind, kind);
    m_bInfoValid = 1;
    if (std::strcmp(m_szKind, "CreateSession") == 0) return ACTION_CREATE_SESSION;
    if (std::strcmp(m_szKind, "JoinSession") == 0) return ACTION_JOIN_SESSION;
    if (std::strcmp(m_szKind, "ServerSession") == 0) return ACTION_SERVER_SESSION;
    platform::MessageBox(&frame, "無法決定遊戲是開新局或是加入他局。", kCaptionError, MB_ICONERROR);
    return ACTION_FAILED;
}

BOOL CQORCore::EnterSession(UINT timerId, int waitSeconds) {
    // Both are stored first because KillWaitTimer and WaitTimerProc work from these members, not
    // from arguments.
    m_nWaitTimerID = timerId;
    m_nWaitLimit = waitSeconds;
    if (!m_bLoadSuccess || m_pFrame == nullptr) return FALSE;
    m_nSession = QORApi().EntrySession(m_pFrame->Id());
    if (m_nSession == -1) {
        platform::MessageBox(m_pFrame, "無法開啟或進入此局，建議關閉重試。", kCaptionError, MB_ICONERROR);
        return FALSE;
    }
    StartWaitTimer(timerId, waitSeconds);
    return TRUE;
}

BOOL CQORCore::CreateServerSession(UINT timerId, int waitSeconds, const char* note) {
    m_nWaitTimerID = timerId;
    m_nWaitLimit = waitSeconds;
    if (!m_bLoadSuccess || m_pFrame == nullptr) return FALSE;
    m_nSession = QORApi().Create_Server_Session(m_pFrame->Id(), note);
    if (m_nSession == -1) {
        platform::MessageBox(m_pFrame, "無法開啟新局，建議關閉重試。", kCaptionError, MB_ICONERROR);
        return FALSE;
    }
    StartWaitTimer(timerId, waitSeconds);
    return TRUE;
}

// Ticks once a second; the limit comes from m_nWaitLimit, which is why waitSeconds is not used
// here.
void CQORCore::StartWaitTimer(UINT timerId, int /*waitSeconds*/) {
    m_pFrame->SetTimer(timerId, 1000, [this](platform::Window&, UINT_PTR, DWORD) { WaitTimerProc(); });
}

void CQORCore::KillWaitTimer() {
    if (m_pFrame != nullptr) m_pFrame->KillTimer(m_nWaitTimerID);
}

// Counts ticks until the session is created or joined. From a count of 0 and a limit of 30, the
// 30th tick stops the timer and reports the timeout. The timer is stopped before the message, so
// one wait reports only once.
void CQORCore::WaitTimerProc() {
    if (m_bCreated || m_bJoined) {
        KillWaitTimer();
        return;
    }
    ++m_nWaited;
    if (m_nWaited >= m_nWaitLimit) {
        KillWaitTimer();
        OnWaitTimeout();
    }
}

// The kind kept by Start chooses between the joining and the opening text. Whatever the text, the
// wait ends as a failed session.
void CQORCore::OnWaitTimeout() {
    char text[160];
    if (std::strcmp(m_szKind, "JoinSession") == 0) {
        std::snprintf(text, sizeof text, "已等待 %d 秒尚未加入成功，建議關閉重試。", m_nWaitLimit);
    } else if (std::strcmp(m_szKind, "CreateSession") == 0 || std::strcmp(m_szKind, "ServerSession") == 0) {
        std::snprintf(text, sizeof text, "已等待 %d 秒尚未開局成功，建議關閉重試。", m_nWaitLimit);
    } else {
        std::snprintf(text, sizeof text, "%s", "無法決定遊戲是開新局或是加入他局。");
    }
    platform::MessageBox(m_pFrame, text, kCaptionError, MB_ICONERROR);
    OnSessionFail();
}

// Nonzero means the library refused the data. This is only logged, so the caller does not learn of
// it and nothing is sent again.
void CQORCore::SendToServer(const char* data, int length) {
    if (!m_bLoadSuccess) return;
    if (QORApi().Send_Data_To_Server(m_nSession, data, length) != 0)
        SessionLog("request not sent (%d bytes): the session library refused it", length);
}

// out must have room for INFO_SIZE bytes, as the whole buffer is copied. Before Start has fetched
// the names it returns FALSE and out is untouched.
BOOL CQORCore::GetUserName(char* out) const {
    if (!m_bInfoValid) return FALSE;
    std::memcpy(out, m_szUser, INFO_SIZE);
    return TRUE;
}

BOOL CQORCore::GetNickname(char* out) const {
    if (!m_bInfoValid) return FALSE;
    std::memcpy(out, m_szNick, INFO_SIZE);
    return TRUE;
}

// The library's two messages are handled here and still go on to the previous handler, as do all
// others.
LRESULT CQORCore::WindowProc(platform::Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_QOR_SESSION) {
        OnQorSession(wParam, lParam);
    } else if (message == WM_QOR_ADRESULT) {
        OnAdResult();
    }
    return m_PrevHandler ? m_PrevHandler(window, message, wParam, lParam) : 0;
}

void CQORCore::OnQorSession(WPARAM wParam, LPARAM lParam) {
    if (!m_bLoadSuccess) return;
    int length = 0;
    const int event = QORApi().Receive_Session_Data(m_nSession, wParam, lParam, m_szReceive, &length);
    // The library's count is trusted only up to the buffer.
    if (length < 0) length = 0;
    if (length > DATA_SIZE) length = DATA_SIZE;
    // The bytes and their length are stored before Dispatch, so the callbacks find this message's
    // data. Each message overwrites the one before, so a callback that needs the bytes later must
    // copy them.
    std::memcpy(m_szData, m_szReceive, static_cast<size_t>(length));
    m_nDataLength = length;
    Dispatch(event);
}

void CQORCore::OnAdResult() {
    if (!m_bLoadSuccess) return;
    // Filled in a zeroed local block first, so bytes the library does not write are 0 in
    // m_AdResult.
    BYTE block[AD_SIZE] = {};
    QORApi().GetADResult(block);
    std::memcpy(m_AdResult, block, AD_SIZE);
    m_bAdReceived = 1;
    m_bAdPending = 0;
}

// Refusals are looked up first; any other event goes to the switch. The timer is stopped before
// the message box, so a refused session does not also run into the wait timeout.
void CQORCore::Dispatch(int event) {
    struct Refusal {
        int event;
        const char* text;
        const char* caption;
        UINT icon;
    };
    static const Refusal refusals[] = {
        {100, "無法再接受玩家加入，建議關閉重試。", kCaptionStatus, MB_ICONWARNING},
        {102, "該局人數已滿，無法加入。", kCaptionStatus, MB_ICONWARNING},
        {109, "無法開啟新局，建議關閉重試。", kCaptionError, MB_ICONERROR},
        {111, "QORAPI 啟動失敗。", kCaptionError, MB_ICONERROR},
    };
    for (const Refusal& r : refusals) {
        if (r.event != event) continue;
        KillWaitTimer();
        platform::MessageBox(m_pFrame, r.text, r.caption, r.icon);
        OnSessionFail();
        return;
    }
    switch (event) {
    // Data leaves the wait timer running, since only events that settle the session's state end
    // the wait.
    case 103:
        OnSessionData();
        break;
    case 106:
        KillWaitTimer();
        OnDisconnect();
        break;
    case 107:
        KillWaitTimer();
        // Set before the callback, so code running inside it already sees the session as joined; a
        // late timer tick would also stop by this flag.
        m_bJoined = 1;
        OnSessionJoined();
        break;
    case 108:
        KillWaitTimer();
        m_bCreated = 1;
        OnSessionCreated();
        break;
    default:  // 101, 104, 105, 110 and anything else: the bytes are kept, nothing else
        break;
    }
}
