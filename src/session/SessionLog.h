// One line per refused input or failed request of the table session, so that a bad server
// message is visible without ending anything. Lines go to stderr unless a test installs a sink.
#pragma once

#include <functional>
#include <string>

void SessionLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where the lines go (null: back to stderr); returns the previous sink.
using SessionLogSink = std::function<void(const std::string& line)>;
SessionLogSink SetSessionLogSink(SessionLogSink sink);
