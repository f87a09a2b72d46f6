/*
 * Drains the scripted events in push order, handing each to Feed.
 */
#include "platform/headless/InputHeadless.h"

namespace platform {

void HeadlessInput::Pump() {
    while (!m_script.empty()) {
        InputEvent e = std::move(m_script.front());
        m_script.pop_front();
        Feed(e);
    }
}

}  // namespace platform
