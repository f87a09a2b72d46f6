// One line per refused input or failed request of the table session, so that a bad server
// message is visible without ending anything. Lines go to stderr unless a test installs a sink.
#pragma once

#include "foundation/LineLog.h"

void SessionLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where the lines go (null: back to stderr); returns the previous sink.
using SessionLogSink = LineLog::Sink;
SessionLogSink SetSessionLogSink(SessionLogSink sink);
