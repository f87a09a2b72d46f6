/*
 * Passes trace records to a viewer window through a TraceLink. Records of each kind go through
 * CTraceClient::Send, and the free functions share one client, made on first use and guarded by
 * one lock. Without a viewer a record is dropped, not queued.
 */
#include "patch_downloader/TraceClient.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace vandrel {

const char kTraceVersion[] = "qor021211";
const char kTraceViewerClass[] = "TZIZORIRIZiz";
const char kTraceViewerTitle[] = "ZIZORIRIZiz";

CTraceClient::CTraceClient(std::unique_ptr<TraceLink> link) : link_(std::move(link)) {}

CTraceClient::~CTraceClient() { SendBye(); }

bool CTraceClient::Send(uint32_t kind, const std::string& text) {
    // Looked up again for each record, so the viewer may start or close at any time.
    viewer_ = link_ ? link_->FindViewer() : 0;
    if (!viewer_) return false;
    if (kind != kTraceHello && !helloSent_) SendHello();
    std::string record = text.substr(0, kTraceTextMax);
    // The size counts the NUL: "abc" goes out as 4 bytes and the empty bye text as 1.
    return link_->Deliver(viewer_, kind, record.c_str(), static_cast<uint32_t>(record.size() + 1));
}

void CTraceClient::SendHello() {
    // Set before sending, so a hello that could not be delivered is not repeated.
    helloSent_ = 1;
    Send(kTraceHello, clientName_ + " " + kTraceVersion);
}

void CTraceClient::SendText(const std::string& line) { Send(kTraceText, line); }

void CTraceClient::SetClientName(const std::string& name) {
    // Stored before sending, because Send may first issue the hello, which carries this name.
    clientName_ = name;
    Send(kTraceName, name);
}

void CTraceClient::SendBye() { Send(kTraceBye, std::string()); }

namespace {

// The client is shared by the download thread and the thread that aborts.
std::mutex& TraceLock() {
    static std::mutex lock;
    return lock;
}

std::unique_ptr<CTraceClient>& Client() {
    static std::unique_ptr<CTraceClient> client;
    return client;
}

CTraceClient& OpenLocked() {
    if (!Client()) Client() = std::make_unique<CTraceClient>(MakeTraceLink());
    return *Client();
}

}  // namespace

bool TraceOpen() {
    std::lock_guard<std::mutex> hold(TraceLock());
    OpenLocked();
    return true;
}

void TraceClose() {
    std::lock_guard<std::mutex> hold(TraceLock());
    // Destroying the client sends the bye while the lock is held. A later trace call makes a new
    // client.
    Client().reset();
}

void TraceSetName(const char* name) {
    std::lock_guard<std::mutex> hold(TraceLock());
    OpenLocked().SetClientName(name ? name : "");
}

void TracePrintf(const char* format, ...) {
    char text[kTraceTextMax + 1];
    va_list args;
    va_start(args, format);
    // Longer text is cut to kTraceTextMax characters, and the formatting is done before the lock
    // is taken.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::lock_guard<std::mutex> hold(TraceLock());
    OpenLocked().SendText(text);
}

void TraceRaw(const std::string& line) {
    std::lock_guard<std::mutex> hold(TraceLock());
    OpenLocked().SendText(line);
}

}  // namespace vandrel
