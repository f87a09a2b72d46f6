// Stand-in for the trace viewer: a window "TZIZORIRIZiz" / "ZIZORIRIZiz" in its own process
// that takes the trace records by WM_COPYDATA, checks each and prints it as one line:
//   R <client> <kind> <text with \n, \\ and bytes below 0x20 escaped>
//   BAD <client> <why>   for a record that breaks the format (size, NUL, kind, no hello first)
// Prints "ready" once it can be found; ends when its standard input closes.
//   trace_viewer <lobby directory>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "platform/LobbyLink.h"
#include "platform/MessageLoop.h"
#include "platform/Runtime.h"

using namespace platform;

namespace {

std::string Escape(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Why the record breaks the format, or empty.
std::string Check(const COPYDATASTRUCT& cds, bool helloSeen, std::string& text) {
    if (cds.dwData > 3) return "kind " + std::to_string(cds.dwData);
    if (cds.cbData == 0 || cds.cbData > 4096 || !cds.lpData) return "size " + std::to_string(cds.cbData);
    const char* data = static_cast<const char*>(cds.lpData);
    if (data[cds.cbData - 1] != '\0') return "no NUL at the end";
    text.assign(data, cds.cbData - 1);
    if (text.find('\0') != std::string::npos) return "NUL inside";
    if (!helloSeen && cds.dwData != 0) return "first record is not the hello";
    if (cds.dwData == 0 && text.size() < 10) return "short hello";
    if (cds.dwData == 0 && text.compare(text.size() - 10, 10, " qor021211") != 0) return "hello without version";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    platform::Runtime runtime;
    if (argc < 2) return 2;
    LobbyLink link(argv[1]);
    Window window("TZIZORIRIZiz", "ZIZORIRIZiz");
    std::map<WPARAM, bool> helloSeen;
    window.ReplaceHandler([&](Window&, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_COPYDATA) return 0;
        const auto& cds = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        std::string text;
        std::string bad = Check(cds, helloSeen[wParam], text);
        if (!bad.empty()) {
            std::printf("BAD %lu %s\n", static_cast<unsigned long>(wParam), bad.c_str());
        } else {
            if (cds.dwData == 0) helloSeen[wParam] = true;
            std::printf("R %lu %lu %s\n", static_cast<unsigned long>(wParam),
                        static_cast<unsigned long>(cds.dwData), Escape(text).c_str());
        }
        std::fflush(stdout);
        return 1;
    });
    if (!link.Publish(window)) return 3;
    std::thread([] {
        char buffer[64];
        while (::read(0, buffer, sizeof buffer) > 0) {
        }
        std::fflush(stdout);
        ::_exit(0);
    }).detach();
    std::printf("ready\n");
    std::fflush(stdout);
    return MessageLoop().Run();
}
