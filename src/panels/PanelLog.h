// One line per value from outside that the panels refuse (a count past the fields, a key or
// number out of range), so that a bad message is visible without ending anything. Lines go
// to stderr unless a test installs a sink.
#pragma once

#include "foundation/LineLog.h"

namespace panels {

void PanelLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

using PanelLogSink = LineLog::Sink;
// Replaces where the lines go (null: back to stderr); returns the previous sink.
PanelLogSink SetPanelLogSink(PanelLogSink sink);

}  // namespace panels
