// The other process of the lobby link tests: a window "TQORZone"/"QORZone" that answers
// WM_COPYDATA the way the test asks. Prints "ready" once it can be found.
//   lobby_peer <directory> answer   answers code c by sending back "answer:<c>:<data>", result 100 + c
//   lobby_peer <directory> silent   never answers
//   lobby_peer <directory> exit     ends at the first request without answering
//   lobby_peer <directory> instance holds the single-instance lock "KovaPeer"; prints "activated" on WM_ACTIVATE
//   lobby_peer <directory> end      the window on the runtime's own link; ends (exit 0) when its
//                                   standard input closes, requests still being read or not
#include <unistd.h>

#include <csignal>
#include <iostream>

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

namespace {

// The runtime's shared link serves the window; the program's end tears it down with the
// runtime, a request being read or not.
int EndOnTheSharedLink(const char* directory) {
    setenv("KOVA_LOBBY_DIR", directory, 1);
    std::signal(SIGTERM, SIG_IGN);  // the test's Finish closes the input, then signals
    Window window("TQORZone", "QORZone");
    LobbyLink& link = LobbyLink::Shared();
    link.SetTimeout(500);
    if (!link.Publish(window)) return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    Runtime runtime;
    std::string mode = argv[2];
    if (mode == "end") return EndOnTheSharedLink(argv[1]);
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
