// A notification window that records what is posted to it (any thread).
#pragma once

#include <mutex>
#include <vector>

#include "platform/Message.h"
#include "widgets/GLNotifySink.h"

class RecordingSink : public GLNotifySink {
public:
    BOOL Post(UINT message, WPARAM wParam, LPARAM lParam) override {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Posted.push_back(platform::Message{message, wParam, lParam});
        return TRUE;
    }
    std::vector<platform::Message> Take() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        std::vector<platform::Message> out;
        out.swap(m_Posted);
        return out;
    }
    // Takes what was posted as event codes relative to base (messages below base stay whole).
    std::vector<UINT> TakeCodes(UINT base) {
        std::vector<UINT> out;
        for (const auto& m : Take()) out.push_back(m.message >= base ? m.message - base : m.message);
        return out;
    }
    size_t Count() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Posted.size();
    }

private:
    std::mutex m_Mutex;
    std::vector<platform::Message> m_Posted;
};
