// Script mode: the server plays a fixed transcript against one client instead of a table, for
// the client's exact-transcript tests. A script is a text of lines:
//
//   # a comment                 (blank lines too)
//   send <text>                 sends one message to the client
//   sendraw <hex>               sends these bytes as they stand, no frame around them (the
//                               client's faults: garbage, a frame cut short, a wrong length)
//   expect <pattern>            the client's next message must match; '*' matches any run of
//                               characters, everything else itself
//   ignore <pattern>            from here on, messages matching it are skipped by every expect
//   timeout <ms>                time limit of every wait after it (10000 at the start)
//   sleep <ms>                  waits; what arrives meanwhile is kept for the next expect
//
// The client's hello is answered WELCOME before the first line. A failure names the script's
// line: what was expected and what came instead, or that the time ran out.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "table_server/Listener.h"
#include "table_server/TrafficLog.h"

namespace table {

struct ScriptLine {
    enum class Kind { Send, SendRaw, Expect, Ignore, Timeout, Sleep } kind;
    std::string text;  // SendRaw: the bytes
    int64_t ms = 0;
    int line = 0;
};

// False with `error` ("line N: ...") for an unknown command or a bad number.
bool ParseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);
bool GlobMatch(const std::string& pattern, const std::string& text);

// Plays the script against the first client of `listener`; 0 when every line passed, 1 with
// the failure written to `report`.
int RunScript(const std::vector<ScriptLine>& script, const std::string& name, Listener& listener, TrafficLog* log,
              std::ostream& report);

}  // namespace table
