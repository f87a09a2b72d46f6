#include "panels/PanelLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace panels {

namespace {

std::mutex g_Mutex;
PanelLogSink g_Sink;

}  // namespace

void PanelLog(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(g_Mutex);
    if (g_Sink)
        g_Sink(line);
    else
        std::fprintf(stderr, "panels: %s\n", line);
}

PanelLogSink SetPanelLogSink(PanelLogSink sink) {
    std::lock_guard<std::mutex> lock(g_Mutex);
    PanelLogSink old = std::move(g_Sink);
    g_Sink = std::move(sink);
    return old;
}

}  // namespace panels
