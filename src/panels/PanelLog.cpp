/*
 * Both functions work on one function-local LineLog, made at first use, so a sink set before any
 * line is written acts on the same log.
 */
#include "panels/PanelLog.h"

#include <cstdarg>
#include <utility>

#include "foundation/LineLog.h"

namespace panels {

namespace {

LineLog& Log() {
    static LineLog log("panels: ");
    return log;
}

}  // namespace

void PanelLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Log().WriteV(format, args);
    va_end(args);
}

PanelLogSink SetPanelLogSink(PanelLogSink sink) { return Log().SetSink(std::move(sink)); }

}  // namespace panels
