#include "session/SessionLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

SessionLogSink& Sink() {
    static SessionLogSink sink;
    return sink;
}

}  // namespace

void SessionLog(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(SinkMutex());
    if (Sink()) {
        Sink()(line);
    } else {
        std::fprintf(stderr, "kova session: %s\n", line);
    }
}

SessionLogSink SetSessionLogSink(SessionLogSink sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    SessionLogSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}
