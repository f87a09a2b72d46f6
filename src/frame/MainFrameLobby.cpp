// The lobby's windows and their WM_COPYDATA answers.
#include <cstring>

#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "frame/FrameTexts.h"
#include "frame/LobbyMessages.h"
#include "platform/LobbyLink.h"

// Looks the window up anew on each call and keeps nothing; callers read 0 as not found. LobbyWatch
// relies on this to notice that the lobby has gone.
platform::WindowId CMainFrame::FindLobbyWindow() {
    return platform::LobbyLink::Shared().FindWindow(texts::LOBBY_CLASS, texts::LOBBY_TITLE);
}

// The class is passed as null, so the title alone identifies this window.
platform::WindowId CMainFrame::FindRuleWindow() {
    return platform::LobbyLink::Shared().FindWindow(nullptr, texts::RULE_WINDOW_TITLE);
}

// The text travels with its closing zero, so "abc" is sent as 4 bytes, and a request without data
// has size 0. False means there was no target or the link gave no answer; InitStepLobbyData treats
// either as a lost lobby.
bool CMainFrame::SendLobbyRequest(platform::WindowId target, ULONG_PTR code, const char* data) {
    if (!target) return false;
    const DWORD size = data ? DWORD(std::strlen(data) + 1) : 0;
    return platform::LobbyLink::Shared().SendCopyData(target, *this, code, data, size).has_value();
}

namespace {

bool FromRuleWindow(ULONG_PTR code) { return code == lobby_code::ZONE_NAME || code == lobby_code::COMMAND_TEXT; }

}  // namespace

// Only the lobby's own windows are heard: the sender must be the lobby window (or, for the
// zone name and the command text, the rule-settings window) as the lobby link finds it now;
// the link has already refused other users and senders that are not their process.
bool CMainFrame::IsLobbySender(platform::WindowId sender, ULONG_PTR code) {
    if (!sender) return false;
    // A reference, so the lookup below also renews the stored member, not just a local copy.
    platform::WindowId& known = FromRuleWindow(code) ? m_RuleWindow : m_LobbyWindow;
    if (sender == known) return true;
    // A stored id can be stale or still 0, so a mismatch leads to one fresh lookup before the
    // sender is refused. A match above avoids that search.
    known = FromRuleWindow(code) ? FindRuleWindow() : FindLobbyWindow();
    return known != 0 && sender == known;
}

// The answer is FALSE for handled, unknown and dropped messages alike, so the sender cannot tell
// them apart.
LRESULT CMainFrame::OnCopyData(WPARAM wParam, LPARAM lParam) {
    const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!cds) return FALSE;
    const ULONG_PTR code = cds->dwData;
    if (!IsLobbySender(platform::WindowId(wParam), code)) {
        TraceLog(0, "(OnCopyData) dropped code %lu from a window that is not the lobby's", (unsigned long)code);
        return FALSE;
    }
    const void* data = cds->lpData;
    // A null pointer forces the size to 0, whatever cbData claims.
    const size_t size = data ? cds->cbData : 0;
    switch (code) {
    case lobby_code::JOIN_TEXT:
        CopyLobbyText(m_szJoinText, sizeof m_szJoinText, data, size);
        break;
    case lobby_code::NAME_LIST:
        CopyLobbyText(m_szNameList, sizeof m_szNameList, data, size);
        break;
    case lobby_code::BLOCK_LIST:
        CopyLobbyText(m_szBlockList, sizeof m_szBlockList, data, size);
        break;
    case lobby_code::ZONE_NAME:
        // ZoneName may return a hook's field instead of m_szZoneName. It is a plain pointer, so
        // sizeof would not give the buffer's size, and both buffers have to hold ZONE_NAME_SIZE
        // bytes.
        CopyLobbyText(ZoneName(), ZONE_NAME_SIZE, data, size);
        break;
    case lobby_code::COMMAND_TEXT:
        CopyLobbyText(m_szCommandLine, sizeof m_szCommandLine, data, size);
        break;
    case lobby_code::REGISTER:
        // A refused registration ends the program: the box comes first, then the failure is noted
        // and WM_CLOSE is posted.
        if (!IsRegistrationAccepted(data, size)) {
            MessageBox(texts::BAD_LOBBY_STATE, texts::HALL_TITLE, MB_OK);
            NoteFailure();
            Post(WM_CLOSE);
        }
        break;
    case lobby_code::REQUEST_EMOTION:
        TakeEmotionRequest(data, size);
        break;
    default:  // 24, the lobby's alive notice, and anything else: nothing
        break;
    }
    return FALSE;
}

void CMainFrame::TakeEmotionRequest(const void* data, size_t size) {
    EmotionRequest request;
    if (!ParseEmotionRequest(data, size, request)) {
        TraceLog(0, "(OnCopyData: REQUEST_EMOTION) no slot 1 to 14");
        return;
    }
    TraceLog(0, "(OnCopyData: REQUEST_EMOTION) slot %d", request.slot);
    // The text may point into the local request, so it is valid only during the hook call.
    const char* text = request.hasText ? request.text.c_str() : DefaultEmotionName(request.slot);
    // Slots count from 1 and the hook's index from 0, so slot 14 goes out as 13.
    Hook(m_Hooks.SetEmotionText, request.slot - 1, text, request.hasText ? TRUE : FALSE);
}
