// Server messages from a hostile table server through the main frame's dispatch: each line of
// the input is one message (its NUL added), or, when the input starts with byte 1, the rest is
// one data event of exactly its length. Nothing may crash, overrun or end the program.
// The other subsystems' handlers are left out (their routes emptied): they expect the panels
// and the art that the start-up builds before the session starts, which no fuzz run has.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/CMainFrame.h"
#include "platform/Runtime.h"
#include "session/SessionLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::Runtime runtime;
    static const bool quiet = (SetSessionLogSink([](const std::string&) {}), true);
    (void)quiet;
    CMainFrame frame;
    frame.SetAutoDelete(false);
    frame.m_SessionRoutes = SessionRoutes();
    const char* text = reinterpret_cast<const char*>(data);
    if (size > 0 && data[0] == 1) {
        frame.m_fPlayerTypeKnown.Set();
        frame.SessionEvent(text + 1, static_cast<int>(size - 1));
        return 0;
    }
    // The first line decides the player type as a real table would tell it.
    size_t at = 0;
    while (at <= size) {
        size_t end = at;
        while (end < size && text[end] != '\n') ++end;
        const std::string message(text + at, end - at);
        frame.SessionEvent(message.c_str(), static_cast<int>(message.size() + 1));
        at = end + 1;
    }
    return 0;
}
