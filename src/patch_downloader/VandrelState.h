// Process-wide settings and state of the downloader shared by the exports and the session.
#pragma once

#include <atomic>

#include "patch_downloader/FtpRecords.h"

namespace vandrel {

// Stop states asked for by FtpFileAbort.
enum StopState { kNoStop = 0, kStopInterrupt = 5, kStopQuiet = 6 };

struct Timeouts {
    int connectMs = 30000;
    int readMs = 30000;
    int acceptMs = 30000;
};

struct VandrelState {
    std::atomic<int> logMode{1};
    std::atomic<int> passive{0};
    std::atomic<FtpCallback> callback{nullptr};
    std::atomic<int> stopState{kNoStop};
    std::atomic<int> connectMs{30000};
    std::atomic<int> readMs{30000};
    std::atomic<int> acceptMs{30000};
};

VandrelState& State();

bool StopRequested();
Timeouts CurrentTimeouts();
// Bounds every wait of later sessions (tests use short ones).
void SetTimeouts(const Timeouts& t);

}  // namespace vandrel
