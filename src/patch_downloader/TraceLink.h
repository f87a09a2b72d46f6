// How the trace client reaches the trace viewer: a window found by class and title in
// another process, and one WM_COPYDATA record delivered to it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace vandrel {

class TraceLink {
public:
    virtual ~TraceLink() = default;
    // Looks the viewer window up; 0 when there is none.
    virtual uintptr_t FindViewer() = 0;
    // One record: kind as dwData, size bytes of data (the NUL counted) as the payload.
    virtual bool Deliver(uintptr_t viewer, uint32_t kind, const char* data, uint32_t size) = 0;
};

using TraceLinkFactory = std::function<std::unique_ptr<TraceLink>()>;

// The factory each new trace client gets its link from; an empty one restores the default.
void SetTraceLinkFactory(TraceLinkFactory factory);
std::unique_ptr<TraceLink> MakeTraceLink();

}  // namespace vandrel
