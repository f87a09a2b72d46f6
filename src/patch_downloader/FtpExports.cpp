// The six exports of the downloader library and the session kept between downloads.
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "patch_downloader/FtpClient.h"
#include "patch_downloader/FtpRecords.h"
#include "patch_downloader/LogTable.h"
#include "patch_downloader/TraceClient.h"
#include "patch_downloader/Vandrel.h"
#include "patch_downloader/VandrelState.h"

// C linkage keeps the exported names unmangled, and default visibility exports them even in a
// build that hides symbols.
#define VANDREL_EXPORT extern "C" __attribute__((visibility("default")))

namespace vandrel {

namespace {

// The session that may outlive one FtpFileDownload call. host, user and port are filled in only
// when a patch list completes, and the next call compares its own with them.
struct KeptSession {
    std::unique_ptr<CFtpClient> client;
    bool keep = false;
    std::string host;
    std::string user;
    int port = 0;
};

// The exports are called from one thread; the lock only guards against misuse. The abort
// does not take it.
std::mutex& SessionLock() {
    static std::mutex lock;
    return lock;
}

KeptSession& Session() {
    static KeptSession session;
    return session;
}

// A field filled to its last byte has no terminator; strnlen stops at the field's size, so such
// text is read whole and no further.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

void CloseSession() {
    TracePrintf("--- FtpFileClose Start\n");
    KeptSession& s = Session();
    if (!s.client) return;
    s.client->Quit();
    // Written before the client is destroyed, because its destructor closes the trace.
    TracePrintf("--- FtpFileClose Finish\n");
    s.client.reset();
    s.keep = false;
}

bool ContainsText(const char* field, size_t size, const char* text) {
    return Field(field, size).find(text) != std::string::npos;
}

// Judges the list by its first entry alone, and finds the text anywhere in the local name.
bool IsPatchList(int count, const FtpFileEntry* entries) {
    if (count <= 0 || !entries) return false;
    const FtpFileEntry& first = entries[0];
    return ContainsText(first.localName, sizeof first.localName, "patch.cab") ||
           ContainsText(first.localName, sizeof first.localName, "patch.scp");
}

int Download(FtpParams& params, FtpCallback callback) {
    KeptSession& s = Session();
    s.keep = false;
    // Clears a stop left from an earlier run, which would otherwise end this download too.
    State().stopState = kNoStop;
    std::string host = Field(params.host, sizeof params.host);
    std::string user = Field(params.user, sizeof params.user);
    std::string password = Field(params.password, sizeof params.password);
    // The kept connection is used again only while it is logged in and host, user and port all
    // match; otherwise it is closed and a new client logs in.
    bool reuse = s.client && s.client->LoggedIn() && host == s.host && user == s.user &&
                 params.port == s.port;
    if (!reuse) {
        if (s.client) CloseSession();
        s.client = std::make_unique<CFtpClient>();
    }
    TraceSetName("Vandrel");
    TracePrintf("--- FtpFileDownload Start\n");
    State().callback = callback;
    CFtpClient& client = *s.client;
    if (!reuse) {
        client.NotifyStatusId(102, 0);
        // On failure the client stays in the session but is not logged in, so the next call
        // replaces it.
        if (!client.Login(host, params.port, user, password)) {
            LogWrite(0, "Login to autopatch server %s:%d failed", host.c_str(), params.port);
            client.NotifyStatusId(108, 0);
            client.NotifyFailed();
            TracePrintf("--- FtpFileDownload Abort\n");
            return 1;
        }
    }
    client.NotifyStatusId(104, 0);
    // A null entry array or a negative count is treated as an empty list.
    int count = params.entries ? params.entryCount : 0;
    if (count < 0) count = 0;
    int r = client.DownloadFileList(count, params.entries);
    client.NotifyText(".", 0);
    if (IsPatchList(count, params.entries)) {
        // A patch list that completed without an interrupt keeps the login for the download that
        // follows it. After other lists the session is closed below.
        if (State().stopState != kStopInterrupt && r == kListDone) {
            s.host = host;
            s.user = user;
            s.port = params.port;
            s.keep = true;
        }
    } else {
        LogWrite(0, " patch %d files", count);
    }
    // An interrupt overrides the list's result. Closing here also drops a session marked as kept
    // just above, should the abort have arrived after that check.
    if (State().stopState == kStopInterrupt) {
        LogWrite(0, "Transfer interrupted");
        client.NotifyStatusId(105, 0);
        CloseSession();
        TracePrintf("--- FtpFileDownload Finish\n");
        return 4;
    }
    if (r == kListTransferFailed) {
        LogWrite(0, "Network error");
        client.NotifyStatusId(106, 0);
    }
    if (!s.keep) CloseSession();
    TracePrintf("--- FtpFileDownload Finish\n");
    return r;
}

// Logs in with a client of its own, so the kept session's connection is untouched. Success is 1
// here, whereas FtpFileDownload returns 0 for it.
int Test(const FtpParams& params) {
    TracePrintf("--- FtpFileTest Start\n");
    CFtpClient client;
    if (client.Login(Field(params.host, sizeof params.host), params.port,
                     Field(params.user, sizeof params.user),
                     Field(params.password, sizeof params.password))) {
        client.Quit();
        TracePrintf("--- FtpFileTest Finish\n");
        return 1;
    }
    TracePrintf("--- FtpFileTest Abort\n");
    return 0;
}

}  // namespace

}  // namespace vandrel

using namespace vandrel;

// The log mode is read when a client is constructed, so a change does not reach a session that is
// being reused.
VANDREL_EXPORT int FtpSetParam(int logMode, int passive) {
    State().logMode = logMode;
    State().passive = passive;
    return logMode;
}

VANDREL_EXPORT int FtpFileTest(FtpParams* params) {
    if (!params) return 0;
    // Exceptions are turned into a return value here, since they must not cross the C interface.
    try {
        std::lock_guard<std::mutex> hold(SessionLock());
        return Test(*params);
    } catch (const std::exception& e) {
        TracePrintf("FtpFileTest exception: %.255s", e.what());
        return 0;
    }
}

VANDREL_EXPORT int FtpFileDownload(FtpParams* params, FtpCallback callback) {
    // Null parameters give 1, the same result as a failed login.
    if (!params) return 1;
    try {
        std::lock_guard<std::mutex> hold(SessionLock());
        return Download(*params, callback);
    } catch (const std::exception& e) {
        TracePrintf("FtpFileDownload exception: %.255s", e.what());
        return 1;
    }
}

VANDREL_EXPORT int FtpFileAbort(int hard) {
    // Set without the lock: a running download holds it until it ends, so waiting for it would
    // make the abort come too late. A hard stop makes Download return 4 and close the session.
    State().stopState = hard ? kStopInterrupt : kStopQuiet;
    // The stop is already recorded, so a failure to trace it may be dropped.
    try {
        TracePrintf("--- FtpFileAbort\n");
    } catch (const std::exception&) {
    }
    return 1;
}

VANDREL_EXPORT int FtpFileClose() {
    try {
        std::lock_guard<std::mutex> hold(SessionLock());
        CloseSession();
    } catch (const std::exception& e) {
        TracePrintf("FtpFileClose exception: %.255s", e.what());
    }
    return 1;
}

// Discards the client's local file and leaves its connection open; without a client there is
// nothing to do, and the result is 1 either way.
VANDREL_EXPORT int FtpFileDataClear() {
    try {
        std::lock_guard<std::mutex> hold(SessionLock());
        if (Session().client) Session().client->CloseLocalFile();
    } catch (const std::exception&) {
    }
    return 1;
}
