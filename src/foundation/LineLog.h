// A log of single lines about refused input, so that a bad value from outside is visible
// without ending anything: each line goes to standard error with the log's prefix, or to a
// sink a test installs. Safe to write from several threads.
#pragma once

#include <cstdarg>
#include <functional>
#include <mutex>
#include <string>

class LineLog {
public:
    using Sink = std::function<void(const std::string& line)>;

    // `prefix` (kept, not copied) starts each line on standard error.
    explicit LineLog(const char* prefix) : m_szPrefix(prefix) {}

    // One line of at most 511 bytes (printf format).
    void WriteV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
    // Replaces where the lines go (null: back to standard error); returns the previous sink.
    Sink SetSink(Sink sink);

private:
    const char* m_szPrefix;
    std::mutex m_Mutex;
    Sink m_Sink;
};
