// Binding the session library, entering or opening the table, and the join handshake.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "platform/FileSystem.h"
#include "session/CCoreEventSink.h"
#include "session/FanValueFile.h"
#include "session/SessionLog.h"
#include "session/SessionTexts.h"

namespace {

// Passed with kWaitSeconds to both EnterSession and CreateServerSession, so joining and hosting
// wait under the same timer and limit.
constexpr UINT kWaitTimer = 101;
constexpr int kWaitSeconds = 15;
// LoadLobbyNameLists keeps one slot more than this, so that a longer list can be told from a full
// one.
constexpr int kMaxBlockNames = 128;

// Accepts null as empty text, cuts what doesn't fit and terminates the result.
void CopyText(char* out, size_t size, const char* in) { std::snprintf(out, size, "%s", in ? in : ""); }

// The owner's 12 table fields of the command text; FALSE when they are not all there.
bool ReadOwnerSettings(const char* commandLine, t_ParaServer& p) {
    // Split needs a writable buffer, so the command text is copied and stays as it was for later
    // comparisons.
    char copy[CMainFrame::TEXT_SIZE];
    CopyText(copy, sizeof copy, commandLine);
    // One slot more than the 12 fields, so that a surplus field shows as a wrong count.
    char* f[13];
    const int n = MessageBuffer::Split(copy, f, 13, " ");
    if (n != 12) return false;
    // Both texts are measured before the first write, so a refusal leaves p untouched.
    if (std::strlen(f[9]) >= sizeof p.File || std::strlen(f[10]) >= sizeof p.Name) return false;
    // This order is the command text's own: Rate stands before View here, while ServerInfo
    // receives Rate as a separate last field.
    int* ints[] = {&p.Type, &p.Di, &p.Tai, &p.Cycle, &p.Point, &p.Time, &p.Net, &p.Rate, &p.View};
    for (int i = 0; i < 9; ++i) *ints[i] = ReadInt(f[i]);
    CopyText(p.File, sizeof p.File, f[9]);
    CopyText(p.Name, sizeof p.Name, f[10]);
    p.GuoZhuang = ReadInt(f[11]);
    return true;
}

}  // namespace

// Any failure in InitQORApi ends the start-up: it is noted, the window is asked to close and the
// later steps don't follow.
CMainFrame::StepResult CMainFrame::InitStepSession() {
    if (InitQORApi() == -1) {
        NoteFailure();
        Post(WM_CLOSE);
        return STEP_FAILED;
    }
    return STEP_NEXT;
}

CMainFrame::StepResult CMainFrame::InitStepNameLists() {
    LoadLobbyNameLists();
    return STEP_NEXT;
}

// Returns 0 or -1. It creates the binding, lets Start decide between joining and hosting, and
// copies the user's names before entering, since later messages are compared with m_szUserName.
int CMainFrame::InitQORApi() {
    // The library binds once per process: a binding held before goes first.
    m_pQORApi.Release();
    m_pQORApi.Assign(new (std::nothrow) CCoreEventSink(*this));
    // The nothrow form of new yields null instead of throwing, which shows here as an empty
    // holder.
    if (m_pQORApi.empty()) {
        MessageBox("Failed to create CQORCore m_pQORApi", session_text::HALL_TITLE, MB_ICONERROR);
        Post(WM_CLOSE);
        return -1;
    }
    if (!m_pQORApi->LoadSuccess()) return -1;
    const int action = m_pQORApi->Start(*this, session_text::GAME_ID, session_text::LOBBY_CLASS, session_text::LOBBY_TITLE);
    char text[CQORCore::INFO_SIZE];
    if (!m_pQORApi->GetUserName(text)) return -1;
    CopyText(m_szUserName, sizeof m_szUserName, text);
    if (!m_pQORApi->GetNickname(text)) return -1;
    CopyText(m_szNickname, sizeof m_szNickname, text);
    switch (action) {
    case CQORCore::ACTION_JOIN_SESSION:
        return m_pQORApi->EnterSession(kWaitTimer, kWaitSeconds) ? 0 : -1;
    case CQORCore::ACTION_SERVER_SESSION:
        if (!m_pQORApi->CreateServerSession(kWaitTimer, kWaitSeconds, "New")) return -1;
        // Set only after the session has been created. JoinEvent takes the owner's path by it, and
        // ServerInfo keeps the owner from waiting for consent.
        m_fServerSession.Set();
        return 0;
    default:
        return -1;
    }
}

// Names become keys of m_BlockNameSet, so a name listed twice is harmless. The list is copied
// first because Split needs a writable buffer.
void CMainFrame::LoadLobbyNameLists() {
    char copy[TEXT_SIZE];
    CopyText(copy, sizeof copy, m_szBlockList);
    char* names[kMaxBlockNames + 1];
    int n = MessageBuffer::Split(copy, names, kMaxBlockNames + 1, " ");
    if (n < 0 || n > kMaxBlockNames) n = kMaxBlockNames;  // the first 128 names count
    for (int i = 0; i < n; ++i) m_BlockNameSet[names[i]] = 0;
}

// Resolves the name before opening anything and returns false if either step fails. Callers use
// score and values only after true.
bool CMainFrame::ReadFanValues(const char* file, int& score, int values[FAN_SLOTS]) {
    std::string path;
    if (!ResolveFanValueFile(file, path)) {
        SessionLog("fan-value file refused: not a plain name of the resource folder");
        return false;
    }
    if (!LoadFanValues(path, score, values)) {
        SessionLog("fan-value file %s missing or short", path.c_str());
        return false;
    }
    return true;
}

// Answers the server's first data. The leading token must equal the client's protocol version;
// only then do the timers start and the join request go out.
void CMainFrame::JoinEvent(const char* data, int length) {
    char copy[CQORCore::DATA_SIZE + 1] = {};
    // The buffer is zeroed and one byte longer than the most that is copied, so the text is
    // terminated even at full length.
    if (data != nullptr && length > 0) std::memcpy(copy, data, static_cast<size_t>(std::min(length, CQORCore::DATA_SIZE)));
    char* rest = nullptr;
    const char* version = m_szSendBuffer.FirstToken(copy, &rest, " ");
    if (version == nullptr || std::strcmp(version, TABLE_PROTOCOL_VERSION) != 0) {
        platform::DeleteFile(session_text::PATCH_SCRIPT);
        MessageBox("版本不正確，請關閉大廳再啟動，以便更新遊戲。", session_text::HALL_TITLE, MB_ICONWARNING);
        NoteFailure();
        Post(WM_CLOSE);
        return;
    }
    // In milliseconds: one minute for the keep-alive, which OnServerDisconnect stops, and five
    // seconds for the lobby.
    SetTimer(TIMER_KEEPALIVE, 60000);
    SetTimer(TIMER_LOBBY, 5000);
    if (!m_pPrograssFrame.empty()) m_pPrograssFrame->SetFrame(7);

    SendLobbyRequest(FindRuleWindow(), 102);
    // In a match the command text is this one word, not the owner's 12 fields, so even the hosting
    // client joins like the others.
    const bool match = std::strcmp(m_szCommandLine, session_text::MATCH) == 0;
    if (match) m_fQuanOverExit.Set();
    if (m_fServerSession.IsSet() && !match) {
        SendLobbyRequest(FindRuleWindow(), 102);
        if (ReadOwnerSettings(m_szCommandLine, m_ParaServer)) {
            JoinAsOwner();
            return;
        }
        // Without the owner's fields nothing is made up: the client joins as anyone does and
        // takes the table's settings and fan values from the server.
        SessionLog("owner's command text has not its 12 fields: joining without table settings");
    }
    SendRequest("%d %d %s", TEVOProtocol::CS_JOIN, 0, m_szJoinText);
    // These values serve until SC_SCORE arrives. m_bOwnFanValues is not set on this path, so Score
    // can replace them.
    CopyText(m_ParaServer.File, sizeof m_ParaServer.File, session_text::DEFAULT_FAN_FILE);
    int score = 0, values[FAN_SLOTS] = {};
    if (ReadFanValues(m_ParaServer.File, score, values)) SetFanValues(score, values);
}

// Sends the join first, then the settings, then the fan values. Expects ReadOwnerSettings to have
// filled m_ParaServer.
void CMainFrame::JoinAsOwner() {
    const t_ParaServer& p = m_ParaServer;
    SendRequest("%d %d %s", TEVOProtocol::CS_JOIN, 0, m_szJoinText);
    // The fan-value file name is not among the fields sent; only the values read from it travel,
    // in the message below.
    SendRequest("%d %d %d %d %d %d %d %d %d %d %s %d", TEVOProtocol::CS_GAMESETTING, p.Type, p.Di, p.Tai, p.Cycle,
                p.Point, p.Time, p.Net, p.Rate, p.View, p.Name, p.GuoZhuang);
    // The named file, else the table's default values; either way the values are the
    // owner's own and the server's SC_SCORE is not taken. With neither, no values are sent
    // and the server's are taken.
    int score = 0, values[FAN_SLOTS] = {};
    bool read = ReadFanValues(p.File, score, values);
    if (!read) read = ReadFanValues(session_text::DEFAULT_FAN_FILE, score, values);
    if (read) SetFanValues(score, values);
    // The same rule as in ServerInfo: a GuoZhuang of 0 or less keeps the dealer after a draw, 1 or
    // more does not.
    m_Rule.SetDrawKeepsDealer(p.GuoZhuang <= 0);
    if (read) {
        m_szSendBuffer.Format("%d %d", TEVOProtocol::CS_GAMESCORE, m_ParaServer.Score);
        for (int item = 1; item <= FAN_ITEMS; ++item) m_szSendBuffer.AppendFormat(" %d", m_Score[item]);
        // Takes the result of sending: if the values did not go out, Score still accepts the
        // server's.
        m_bOwnFanValues = SendRequest();
    } else {
        SessionLog("no fan values to send: the server's are taken");
    }
    if (p.Type == 1) SessionCall(m_SessionRoutes.OpenOwnerJoinMenu);
    SessionCall(m_SessionRoutes.ServerInfo);
}

// Items count from 1 in values and m_Score but from 0 in the checker: item 1 goes to score[0].
// Slot 0 of values is not read. Score fills both arrays in the same way, and they must stay equal.
void CMainFrame::SetFanValues(int score, const int values[FAN_SLOTS]) {
    m_ParaServer.Score = score;
    for (int item = 1; item <= FAN_ITEMS; ++item) {
        m_Score[item] = values[item];
        m_Checker.score[item - 1] = values[item];
    }
}

void CMainFrame::SendKeepAlive() { SendRequest("%d", TEVOProtocol::CS_KEEPALIVE); }

void CMainFrame::LeaveSession() { m_pQORApi.Release(); }

// KickOut and Exit clear m_bShowDisconnect beforehand, so an end already announced brings no
// second box. The window is not closed here.
void CMainFrame::OnServerDisconnect() {
    if (m_bShowDisconnect) MessageBox("與伺服器中斷連線。", session_text::HALL_TITLE, MB_ICONINFORMATION);
    m_fPlaying.Clear();
    // Nothing is left to keep alive.
    KillTimer(TIMER_KEEPALIVE);
}

// Unlike a lost server connection, this counts as a failure and closes the window.
void CMainFrame::OnSessionClose() {
    NoteFailure();
    Post(WM_CLOSE);
}
