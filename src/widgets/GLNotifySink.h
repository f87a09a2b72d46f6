// Where widget notifications, re-posted mouse messages and end-of-frame messages go: the main
// frame's post queue. Posting never blocks and may be called from any thread.
#pragma once

#include "platform/win_types.h"

class GLNotifySink {
public:
    virtual ~GLNotifySink() = default;
    virtual BOOL Post(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// Posts to a platform window by identity (safe from the motion worker's thread too).
class GLWindowSink : public GLNotifySink {
public:
    explicit GLWindowSink(uintptr_t window) : m_Window(window) {}
    BOOL Post(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    uintptr_t m_Window;
};
