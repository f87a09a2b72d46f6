// A session library that records every call and answers from a script, for the binding's
// tests. Built twice: complete, and (KOVA_RECORDER_INCOMPLETE) without Receive_Session_Data.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

// C linkage keeps the names unmangled, so they can be looked up by name in the loaded library;
// default visibility keeps them exported even in a build that hides symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Event {
    int code;
    std::string data;
};

// The initial values are the script of a test that sets nothing: init returns 0, entering gives 7,
// and no events wait.
struct Recorder {
    std::string log;
    std::string kind = "JoinSession";
    int initResult = 0;
    int entryResult = 7;
    std::deque<Event> events;
    int claimedLength = -1;  // a length to report instead of the data's
};

Recorder& R() {
    static Recorder r;
    return r;
}

void Log(const std::string& line) { R().log += line + "\n"; }

}  // namespace

// Assigning a fresh Recorder clears the log, the queued events and every scripted answer together,
// so nothing carries over between tests.
EXPORT void Recorder_Reset() { R() = Recorder(); }
EXPORT void Recorder_SetKind(const char* kind) { R().kind = kind; }
EXPORT void Recorder_SetInitResult(int result) { R().initResult = result; }
EXPORT void Recorder_SetEntryResult(int result) { R().entryResult = result; }
EXPORT void Recorder_ClaimLength(int length) { R().claimedLength = length; }
// The explicit length lets data hold NULs or lack a final one. With null data the length must be
// 0.
EXPORT void Recorder_QueueEvent(int code, const char* data, int length) {
    R().events.push_back({code, std::string(data ? data : "", static_cast<size_t>(length))});
}
// The pointer reaches into the live log, so read or copy it before the next logged call or reset.
EXPORT const char* Recorder_Log() { return R().log.c_str(); }

EXPORT int QORInit(const char* gameId) {
    Log(std::string("QORInit ") + gameId);
    return R().initResult;
}
EXPORT int QORInitDLL(const char* gameId, const char* lobbyClass, const char* lobbyTitle) {
    Log(std::string("QORInitDLL ") + gameId + " " + lobbyClass + " " + lobbyTitle);
    return R().initResult;
}
// Each of the three buffers must hold at least 80 bytes.
EXPORT void GET_QORINFO(char* user, char* nick, char* kind) {
    Log("GET_QORINFO");
    std::memset(user, 'u', 80);  // no NUL: the binding must end the texts itself
    std::snprintf(nick, 80, "%s", "nick");
    std::snprintf(kind, 80, "%s", R().kind.c_str());
}
EXPORT void QORExit() { Log("QORExit"); }
EXPORT int EntrySession(uintptr_t) {
    Log("EntrySession");
    return R().entryResult;
}
EXPORT int Create_Server_Session(uintptr_t, const char* note) {
    Log(std::string("Create_Server_Session ") + note);
    return R().entryResult;
}
EXPORT void ExitSession(int session) { Log("ExitSession " + std::to_string(session)); }
// Sending "121" with length 4 on session 7 logs "Send 7 4 121\0", the last two characters being a
// backslash and a zero.
EXPORT int Send_Data_To_Server(int session, const char* data, int length) {
    std::string bytes;  // a NUL shown as \0, so that the log stays one text
    for (int i = 0; i < length; ++i) bytes += data[i] == '\0' ? std::string("\\0") : std::string(1, data[i]);
    Log("Send " + std::to_string(session) + " " + std::to_string(length) + " " + bytes);
    return 0;
}
#ifndef KOVA_RECORDER_INCOMPLETE
// Each call hands over one queued event, oldest first. With none left it returns 101 and length 0
// and leaves the buffer untouched.
EXPORT int Receive_Session_Data(int session, uintptr_t wParam, intptr_t, char* buffer, int* length) {
    Log("Receive " + std::to_string(session) + " " + std::to_string(wParam));
    if (R().events.empty()) {
        *length = 0;
        return 101;
    }
    Event e = R().events.front();
    R().events.pop_front();
    // At most 1024 bytes are copied and no NUL is added. A claimed length changes only the number
    // reported, not the bytes written.
    const size_t n = e.data.size() < 1024 ? e.data.size() : 1024;
    std::memcpy(buffer, e.data.data(), n);
    *length = R().claimedLength >= 0 ? R().claimedLength : static_cast<int>(n);
    return e.code;
}
#endif
// The block must have room for 1104 bytes; this call leaves no line in the log.
EXPORT void GetADResult(void* block) { std::memset(block, 0x5A, 1104); }

// Defines an entry that takes no arguments and logs its own name, so an unexpected call shows up
// in the log.
#define UNUSED_ENTRY(name) \
    EXPORT void name() { Log(#name); }
UNUSED_ENTRY(SET_QORINFO)
UNUSED_ENTRY(Create_Session)
UNUSED_ENTRY(Create_Session_with_Kibtz)
UNUSED_ENTRY(Kick_Session)
UNUSED_ENTRY(activateZone)
UNUSED_ENTRY(Send_Data_To_Client)
UNUSED_ENTRY(Send_Data_To_Client1)
UNUSED_ENTRY(Send_Data_To_Kibtz)
UNUSED_ENTRY(setPenalty)
UNUSED_ENTRY(reportPenalty)
UNUSED_ENTRY(prepareScore)
UNUSED_ENTRY(reportScore)
UNUSED_ENTRY(Send_Data_To_Lobby)
