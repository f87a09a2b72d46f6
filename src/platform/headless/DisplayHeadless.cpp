#include "platform/headless/DisplayHeadless.h"

#include "platform/SurfaceOps.h"

namespace platform {

bool HeadlessDisplay::Open(const std::string& titleBig5, int clientWidth, int clientHeight) {
    if (m_failOpen || clientWidth <= 0 || clientHeight <= 0) return false;
    m_title = titleBig5;
    m_client = SIZE{clientWidth, clientHeight};
    m_frame = Surface();
    m_presents = 0;
    m_open = true;
    return true;
}

void HeadlessDisplay::Close() {
    m_open = false;
    m_visible = false;
}

bool HeadlessDisplay::Present(const Surface& backBuffer, PresentMode mode, bool waitVBlank) {
    if (!m_open || backBuffer.Empty() || backBuffer.Format() != Format()) return false;
    if (m_frame.Width() != m_client.cx || m_frame.Height() != m_client.cy || m_frame.Format() != Format())
        m_frame = Surface(m_client.cx, m_client.cy, Format());
    // What the client area shows where the back buffer does not reach stays black.
    if (mode == PresentMode::OneToOne && (backBuffer.Width() < m_client.cx || backBuffer.Height() < m_client.cy))
        Fill(m_frame, nullptr, 0);
    const RECT all{0, 0, backBuffer.Width(), backBuffer.Height()};
    const bool sameSize = backBuffer.Width() == m_client.cx && backBuffer.Height() == m_client.cy;
    // An idle table presents the same frame thirty times a second: only changed rows are copied.
    if (sameSize)
        CopyChangedRows(backBuffer, m_frame);
    else if (mode == PresentMode::Stretch)
        Stretch(backBuffer, all, m_frame, RECT{0, 0, m_client.cx, m_client.cy});
    else
        Copy(backBuffer, all, m_frame, 0, 0);
    if (waitVBlank) ++m_vblankWaits;
    ++m_presents;
    return true;
}

}  // namespace platform
