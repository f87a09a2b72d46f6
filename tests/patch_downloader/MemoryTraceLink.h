// A trace viewer kept in memory: records what a trace client delivers to it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "patch_downloader/TraceLink.h"

namespace vandrel_test {

// Comparable so that tests can check whole lists of records in one expectation.
struct TraceRecord {
    uint32_t kind;
    std::string text;
    bool operator==(const TraceRecord& o) const { return kind == o.kind && text == o.text; }
};

// GoogleTest prints records with this when an expectation fails.
inline std::ostream& operator<<(std::ostream& out, const TraceRecord& r) {
    return out << "{" << r.kind << ", \"" << r.text << "\"}";
}

// The tracing thread writes while the test reads, so records and lastSize are used under lock and
// handed out as copies. present is atomic because it is read without the lock. onRecord is read
// without it too, so set it before tracing starts.
struct MemoryViewer {
    std::atomic<bool> present{true};
    std::mutex lock;
    std::vector<TraceRecord> records;
    uint32_t lastSize = 0;
    // Runs on the tracing thread for each record, before it is stored.
    std::function<void(const std::string&)> onRecord;

    std::vector<TraceRecord> Records() {
        std::lock_guard<std::mutex> hold(lock);
        return records;
    }
    uint32_t LastSize() {
        std::lock_guard<std::mutex> hold(lock);
        return lastSize;
    }
};

class MemoryTraceLink : public vandrel::TraceLink {
public:
    explicit MemoryTraceLink(std::shared_ptr<MemoryViewer> viewer) : viewer_(std::move(viewer)) {}
    // Any nonzero value means that a viewer was found; Deliver() ignores it.
    uintptr_t FindViewer() override { return viewer_->present ? 1 : 0; }
    bool Deliver(uintptr_t, uint32_t kind, const char* data, uint32_t size) override {
        // Called before the lock is taken, so the hook may itself call Records() without a
        // deadlock, and it sees the list without this record.
        if (viewer_->onRecord) viewer_->onRecord(std::string(data, size ? size - 1 : 0));
        std::lock_guard<std::mutex> hold(viewer_->lock);
        // size counts the NUL: 3 for "ab" stores 2 characters. A size of 0 stores an empty text
        // instead of wrapping around to a huge length.
        viewer_->records.push_back({kind, std::string(data, size ? size - 1 : 0)});
        viewer_->lastSize = size;
        return true;
    }

private:
    std::shared_ptr<MemoryViewer> viewer_;
};

// The factory keeps the viewer alive and gives it to each link it makes, so records from before
// and after a TraceClose() end up in one list.
inline void InstallMemoryTraceLink(std::shared_ptr<MemoryViewer> viewer) {
    vandrel::SetTraceLinkFactory(
        [viewer] { return std::make_unique<MemoryTraceLink>(viewer); });
}

}  // namespace vandrel_test
