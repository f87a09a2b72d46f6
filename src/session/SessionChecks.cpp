// What every branch of the dispatch checks before it uses a field.
#include <cstring>

#include "frame/CMainFrame.h"
#include "session/SessionHandlers.h"
#include "session/SessionTexts.h"

namespace session {

// Count is tested first because Int gives 0 for a missing field, which would pass for seat 0. The
// output is written even when the range check fails, so use it only on true.
bool ReadSeat(const ServerMessage& m, int n, int& seat) {
    if (n > m.Count()) return false;
    seat = m.Int(n);
    return TEVORule::IsSeat(seat);
}

bool ReadTile(const ServerMessage& m, int n, int& tile) {
    if (n > m.Count()) return false;
    tile = m.Int(n);
    return IsValidTile(tile);
}

// A 0 must really have been sent: a missing field is still refused.
bool ReadTileOrZero(const ServerMessage& m, int n, int& tile) {
    if (n > m.Count()) return false;
    tile = m.Int(n);
    return tile == 0 || IsValidTile(tile);
}

// Stops at the first bad field, leaving earlier entries of out already written. The caller
// provides room for count entries; a count of 0 succeeds.
bool ReadTiles(const ServerMessage& m, int first, int count, int* out) {
    for (int i = 0; i < count; ++i)
        if (!ReadTile(m, first + i, out[i])) return false;
    return true;
}

// The pointer leads into the message's own copy, so it must be copied to outlive the next Parse.
bool ReadUid(const ServerMessage& m, int n, const char*& uid) {
    if (n > m.Count()) return false;
    uid = m.Field(n);
    return std::strlen(uid) < 256;
}

// Should two seats hold the same uid, the lower one is returned.
int SeatOfUid(const CMainFrame& f, const char* uid) {
    for (int s = 0; s < 4; ++s)
        if (f.m_strSeatUID[s] == uid) return s;
    return -1;
}

const char* NicknameOf(CMainFrame& f, const char* uid) {
    const char* nick = f.SessionAsk<const char*>(f.m_SessionRoutes.NicknameOf, nullptr, uid);
    // An unknown uid gives null; callers get "" instead and can use it as text directly.
    return nick ? nick : "";
}

const char* SeatNickname(CMainFrame& f, int seat) {
    return TEVORule::IsSeat(seat) ? NicknameOf(f, f.m_strSeatUID[seat]) : "";
}

// The first 1 is the answer when the slot is empty, the second number the settings row.
bool TableVoiceOn(CMainFrame& f) { return f.SessionAsk<int>(f.m_SessionRoutes.GetSettingCheck, 1, 1) != 0; }
bool PhraseVoiceOn(CMainFrame& f) { return f.SessionAsk<int>(f.m_SessionRoutes.GetSettingCheck, 1, 2) != 0; }
bool PicturesOn(CMainFrame& f) { return f.SessionAsk<int>(f.m_SessionRoutes.GetSettingCheck, 1, 3) != 0; }
bool CashViewOn(CMainFrame& f) { return f.SessionAsk<int>(f.m_SessionRoutes.GetSettingCheck, 1, 6) != 0; }

void PlayRoomMusic(CMainFrame& f) {
    const size_t n = std::strlen(session_text::HIGH_STAKES_ZONE);
    // Only the first n characters are compared, so a Location that continues after the zone name
    // still matches.
    const bool highStakes = std::strncmp(f.m_ParaServer.Location, session_text::HIGH_STAKES_ZONE, n) == 0;
    f.SessionCall(f.m_SessionRoutes.PlayBGM, highStakes ? "sound\\bgm01.wav" : "sound\\bgm02.wav");
}

void RestartCountdown(CMainFrame& f) { f.SessionCall(f.m_SessionRoutes.StartTurnCountdown, f.m_ParaServer.Time - 1); }

}  // namespace session
