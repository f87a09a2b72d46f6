// The session library's entry points, exported by name as the game program binds them.
// One library start and at most one session at a time; every call is harmless before the
// start, without a session and after the session ended.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "SessionSettings.h"
#include "TableConnection.h"

namespace {

// The mutex guards the other fields. It is held only to read or change them, not while a
// connection opens, closes, sends or takes data.
struct LibraryState {
    std::mutex mutex;
    bool started = false;
    qorapi::SessionSettings settings;
    // Shared, so that a call already using the connection keeps it alive while CloseSession takes
    // it out of here.
    std::shared_ptr<qorapi::TableConnection> session;
    // Counts up even when opening fails, so an old handle does not come to mean a later session;
    // the first one is 1.
    int lastHandle = 0;
};

LibraryState& State() {
    // Built on first use, and the language makes that safe when several threads arrive at once.
    static LibraryState state;
    return state;
}

std::shared_ptr<qorapi::TableConnection> SessionOf(int handle) {
    std::lock_guard<std::mutex> lock(State().mutex);
    const auto& s = State().session;
    // The shared pointer is copied while the lock is held; the caller then works on its own copy
    // without the lock. An outdated handle gives null.
    return s && s->Handle() == handle ? s : nullptr;
}

int Start() {
    LibraryState& st = State();
    std::lock_guard<std::mutex> lock(st.mutex);
    std::string error;
    // Loaded into a local object, so a failed start leaves earlier settings and the started flag
    // alone. A later successful start replaces the settings.
    qorapi::SessionSettings settings;
    if (!settings.Load(error)) {
        std::fprintf(stderr, "qorapi: cannot start: %s\n", error.c_str());
        return -1;
    }
    st.settings = settings;
    st.started = true;
    return 0;
}

void CopyText(char* out, const std::string& text) {
    if (out == nullptr) return;
    // The caller's buffer must hold 80 bytes, as 79 characters and the terminator may be written.
    // Load refuses values of 80 bytes or more, so nothing it accepted is cut short.
    std::snprintf(out, 80, "%s", text.c_str());
}

int OpenSession(uintptr_t frame, bool owner) {
    LibraryState& st = State();
    std::unique_lock<std::mutex> lock(st.mutex);
    if (!st.started) return -1;
    if (st.session) {
        std::fprintf(stderr, "qorapi: a session is open already\n");
        return -1;
    }
    // Settings and handle are taken under the lock, which is then released so that the other entry
    // points need not wait while the connection opens.
    const qorapi::SessionSettings settings = st.settings;
    const int handle = ++st.lastHandle;
    lock.unlock();
    auto session = std::make_shared<qorapi::TableConnection>(handle, frame);
    std::string error;
    if (!session->Open(settings, owner, error)) {
        std::fprintf(stderr, "qorapi: %s\n", error.c_str());
        // Nothing has been stored yet, so the failed connection goes away with the local pointer.
        return -1;
    }
    lock.lock();
    st.session = std::move(session);
    return handle;
}

void CloseSession(int handle, bool any) {
    std::shared_ptr<qorapi::TableConnection> session;
    {
        LibraryState& st = State();
        std::lock_guard<std::mutex> lock(st.mutex);
        // Moving the pointer out empties the shared field, so a second close of the same handle
        // finds nothing to do.
        if (st.session && (any || st.session->Handle() == handle)) session = std::move(st.session);
    }
    // Called after the lock is released, so a slow close does not hold up the other entry points.
    if (session) session->Close();
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int QORInit(const char* /*gameId*/) { return Start(); }

__attribute__((visibility("default"))) int QORInitDLL(const char* /*gameId*/, const char* /*lobbyClass*/,
                                                      const char* /*lobbyTitle*/) {
    return Start();
}

__attribute__((visibility("default"))) void GET_QORINFO(char* userId, char* nickname, char* kind) {
    LibraryState& st = State();
    std::lock_guard<std::mutex> lock(st.mutex);
    // Before the start the buffers receive empty strings rather than staying unset.
    CopyText(userId, st.started ? st.settings.uid : std::string());
    CopyText(nickname, st.started ? st.settings.nickname : std::string());
    CopyText(kind, st.started ? st.settings.kind : std::string());
}

__attribute__((visibility("default"))) void QORExit() {
    // Must run before the lock below is taken: CloseSession locks the same mutex, which is not
    // recursive, so the reverse order would deadlock. The handle 0 is ignored because any is true.
    CloseSession(0, true);
    std::lock_guard<std::mutex> lock(State().mutex);
    State().started = false;
}

__attribute__((visibility("default"))) int EntrySession(uintptr_t frame) { return OpenSession(frame, false); }

__attribute__((visibility("default"))) int Create_Server_Session(uintptr_t frame, const char* /*note*/) {
    return OpenSession(frame, true);
}

__attribute__((visibility("default"))) void ExitSession(int session) { CloseSession(session, false); }

__attribute__((visibility("default"))) int Send_Data_To_Server(int session, const char* data, int length) {
    auto s = SessionOf(session);
    return s ? s->Send(data, length) : -1;
}

__attribute__((visibility("default"))) int Receive_Session_Data(int session, uintptr_t wParam, intptr_t /*lParam*/,
                                                                char* buffer, int* length) {
    auto s = SessionOf(session);
    if (!s) {
        // The length is cleared so that a caller looking only at it sees no data; 101 is the
        // result for a missing session.
        if (length != nullptr) *length = 0;
        return 101;
    }
    return s->Take(wParam, buffer, length);
}

__attribute__((visibility("default"))) void GetADResult(void* block) {
    // The caller's block must have room for 1104 bytes.
    if (block != nullptr) std::memset(block, 0, 1104);
}

// Bound by the game program but never called; present so that binding succeeds.
#define KOVA_QOR_UNUSED(name) \
    __attribute__((visibility("default"))) void name() { std::fprintf(stderr, "qorapi: %s is not available\n", #name); }
// Each line defines an exported function that takes no parameters, returns nothing and only prints
// its own name to stderr. Inside extern "C" the names stay unmangled, so they can be looked up as
// written.
KOVA_QOR_UNUSED(SET_QORINFO)
KOVA_QOR_UNUSED(Create_Session)
KOVA_QOR_UNUSED(Create_Session_with_Kibtz)
KOVA_QOR_UNUSED(Kick_Session)
KOVA_QOR_UNUSED(Update_Session_Note)
KOVA_QOR_UNUSED(activateZone)
KOVA_QOR_UNUSED(Send_Data_To_Client)
KOVA_QOR_UNUSED(Send_Data_To_Client1)
KOVA_QOR_UNUSED(Send_Data_To_Kibtz)
KOVA_QOR_UNUSED(setPenalty)
KOVA_QOR_UNUSED(reportPenalty)
KOVA_QOR_UNUSED(prepareScore)
KOVA_QOR_UNUSED(reportScore)
KOVA_QOR_UNUSED(Send_Data_To_Lobby)
#undef KOVA_QOR_UNUSED

}  // extern "C"
