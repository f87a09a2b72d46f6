/*
 * Passes printf-style lines and sink changes on to one LineLog, built on first use and shared by
 * all callers.
 */
#include "session/SessionLog.h"

#include <cstdarg>
#include <utility>

#include "foundation/LineLog.h"

namespace {

LineLog& Log() {
    static LineLog log("kova session: ");
    return log;
}

}  // namespace

void SessionLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Log().WriteV(format, args);
    va_end(args);
}

SessionLogSink SetSessionLogSink(SessionLogSink sink) { return Log().SetSink(std::move(sink)); }
