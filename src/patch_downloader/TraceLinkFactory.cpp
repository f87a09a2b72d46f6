#include "patch_downloader/TraceLink.h"

#include <mutex>

namespace vandrel {

namespace {

// Stands in until a viewer transport exists: there is never a viewer, so every record is
// dropped, as when the viewer is not running.
class NoViewerLink : public TraceLink {
public:
    uintptr_t FindViewer() override { return 0; }
    bool Deliver(uintptr_t, uint32_t, const char*, uint32_t) override { return false; }
};

std::mutex& FactoryLock() {
    static std::mutex lock;
    return lock;
}

TraceLinkFactory& Factory() {
    static TraceLinkFactory factory;
    return factory;
}

}  // namespace

void SetTraceLinkFactory(TraceLinkFactory factory) {
    std::lock_guard<std::mutex> hold(FactoryLock());
    Factory() = std::move(factory);
}

std::unique_ptr<TraceLink> MakeTraceLink() {
    std::lock_guard<std::mutex> hold(FactoryLock());
    if (Factory()) return Factory()();
    return std::make_unique<NoViewerLink>();
}

}  // namespace vandrel
