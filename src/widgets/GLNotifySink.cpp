/*
 * Passes the platform's post result back as TRUE or FALSE.
 */
#include "widgets/GLNotifySink.h"

#include "platform/Window.h"

BOOL GLWindowSink::Post(UINT message, WPARAM wParam, LPARAM lParam) {
    return platform::PostTo(m_Window, message, wParam, lParam) ? TRUE : FALSE;
}
