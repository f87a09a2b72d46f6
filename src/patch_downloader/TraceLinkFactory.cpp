/*
 * Keeps one replaceable factory behind a mutex and makes trace links with it, or lobby links when
 * it is empty.
 */
#include "patch_downloader/TraceLink.h"

#include <mutex>

#include "patch_downloader/LobbyTraceLink.h"

namespace vandrel {

namespace {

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
    // The factory runs with the lock held, so it must not call back into either function here.
    if (Factory()) return Factory()();
    return MakeLobbyTraceLink();
}

}  // namespace vandrel
