#include "patch_downloader/LobbyTraceLink.h"

#include "patch_downloader/TraceClient.h"
#include "platform/LobbyLink.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"

namespace vandrel {

namespace {

// A viewer that does not take a record within this time loses it.
constexpr DWORD kRecordTimeoutMs = 1000;

class LobbyTraceLink : public TraceLink {
public:
    // The window has a queue of its own, so it outlives the thread that happened to make it.
    LobbyTraceLink() : window_(queue_, "STATIC", "TraceClient") { link_.SetTimeout(kRecordTimeoutMs); }

    uintptr_t FindViewer() override {
        if (!link_.IsOpen()) return 0;
        return link_.FindWindow(kTraceViewerClass, kTraceViewerTitle);
    }

    bool Deliver(uintptr_t viewer, uint32_t kind, const char* data, uint32_t size) override {
        return link_.SendCopyData(viewer, window_, kind, data, size).has_value();
    }

private:
    platform::LobbyLink link_;
    platform::MessageQueue queue_;
    platform::Window window_;
};

}  // namespace

std::unique_ptr<TraceLink> MakeLobbyTraceLink() { return std::make_unique<LobbyTraceLink>(); }

}  // namespace vandrel
