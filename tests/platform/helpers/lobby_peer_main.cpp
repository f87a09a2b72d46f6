// The other process of the lobby link tests: a window "TQORZone"/"QORZone" that answers
// WM_COPYDATA the way the test asks. Prints "ready" once it can be found.
//   lobby_peer <directory> answer   answers code c by sending back "answer:<c>:<data>", result 100 + c
//   lobby_peer <directory> silent   never answers
//   lobby_peer <directory> exit     ends at the first request without answering
//   lobby_peer <directory> instance holds the single-instance lock "KovaPeer"; prints "activated" on WM_ACTIVATE
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/LobbyLink.h"
#include "platform/MessageLoop.h"
#include "platform/Runtime.h"
#include "platform/SingleInstance.h"

using namespace platform;

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    Runtime runtime;
    std::string mode = argv[2];
    LobbyLink link(argv[1]);
    Window window("TQORZone", "QORZone");
    window.ReplaceHandler([&](Window& w, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_ACTIVATE) {
            std::printf("activated\n");
            std::fflush(stdout);
            return 0;
        }
        if (message != WM_COPYDATA) return 0;
        if (mode == "silent") {
            for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        if (mode == "exit") _exit(0);
        auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        std::string data(static_cast<const char*>(cds->lpData ? cds->lpData : ""), cds->cbData);
        std::string answer = "answer:" + std::to_string(cds->dwData) + ":" + data;
        link.SendCopyData(static_cast<WindowId>(wParam), w, cds->dwData, answer.c_str(),
                          static_cast<DWORD>(answer.size() + 1));
        return static_cast<LRESULT>(100 + cds->dwData);
    });
    SingleInstance instance("KovaPeer", link);
    if (mode == "instance") {
        if (instance.IsOtherInstanceRunning() || !instance.RegisterInstance(window)) return 3;
    } else if (!link.Publish(window)) {
        return 3;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return MessageLoop().Run();
}
