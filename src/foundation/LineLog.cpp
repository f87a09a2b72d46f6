/*
 * Formats each line into a local buffer, then delivers it with the mutex held, so a sink must not
 * call back into the same log.
 */
#include "foundation/LineLog.h"

#include <cstdio>
#include <utility>

void LineLog::WriteV(const char* format, va_list args) {
    char line[512];
    std::vsnprintf(line, sizeof line, format, args);
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Sink)
        m_Sink(line);
    else
        std::fprintf(stderr, "%s%s\n", m_szPrefix, line);
}

LineLog::Sink LineLog::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    Sink previous = std::move(m_Sink);
    m_Sink = std::move(sink);
    return previous;
}
