// The headless input: a script of events (and the joystick's presence) that Pump delivers.
#pragma once

#include <deque>
#include <vector>

#include "platform/InputSource.h"

namespace platform {

class HeadlessInput : public InputSource {
public:
    void Push(const InputEvent& e) { m_script.push_back(e); }
    void Push(const std::vector<InputEvent>& events) { m_script.insert(m_script.end(), events.begin(), events.end()); }
    size_t Pending() const { return m_script.size(); }
    // Delivers every event pushed so far.
    void Pump() override;

private:
    std::deque<InputEvent> m_script;
};

}  // namespace platform
