// kova-lobby: the hall's lobby for the game program (see --help).
#include <signal.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "hall/lobby/GameLauncher.h"
#include "hall/lobby/LobbyOptions.h"
#include "hall/lobby/LobbyWindows.h"
#include "platform/LobbyLink.h"
#include "platform/MessageLoop.h"
#include "platform/MessageQueue.h"
#include "platform/Runtime.h"

namespace {

// Messages to the control window, numbered upward from WM_APP, the range left to applications. The
// fixed type matches the handler's `message`.
enum : UINT { CMD_VANISH = WM_APP + 1, CMD_APPEAR, CMD_ALIVE, CMD_QUIT, GAME_ENDED };
constexpr UINT_PTR kAliveTimer = 1;

// Runs on its own thread and just posts, leaving the windows to the main thread. End of input ends
// this loop but not the program.
void ReadCommands(platform::WindowId control) {
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "vanish") platform::PostTo(control, CMD_VANISH);
        else if (line == "appear") platform::PostTo(control, CMD_APPEAR);
        else if (line == "alive") platform::PostTo(control, CMD_ALIVE);
        else if (line == "quit") platform::PostTo(control, CMD_QUIT);
        else if (!line.empty()) std::fprintf(stderr, "kova-lobby: unknown command %s\n", line.c_str());
    }
}

// The signals in `set` must already be blocked in every thread, or their default action could
// strike before sigwait takes them. An interrupt ends with the shell's usual status: SIGINT is 2,
// giving 130.
void WaitForSignals(sigset_t set, platform::WindowId control) {
    for (int sig = 0; sigwait(&set, &sig) == 0;) {
        if (sig == SIGUSR1) platform::PostTo(control, CMD_VANISH);
        else if (sig == SIGUSR2) platform::PostTo(control, CMD_APPEAR);
        else platform::PostTo(control, CMD_QUIT, WPARAM(128 + sig));
    }
}

}  // namespace

// Returns 2 for bad options, 1 when startup fails, 0 after the help text, and otherwise the status
// the control window received.
int main(int argc, char** argv) {
    LobbyOptions options;
    std::string error;
    bool help = false;
    if (!ParseLobbyOptions(argc, argv, options, error, help)) {
        std::fprintf(stderr, "kova-lobby: %s\n(kova-lobby --help lists the options)\n", error.c_str());
        return 2;
    }
    if (help) {
        std::fputs(kLobbyHelp, stdout);
        return 0;
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGUSR1);
    sigaddset(&signals, SIGUSR2);
    // Done before any thread is started here, because new threads inherit the mask. A signal that
    // comes early stays pending until WaitForSignals runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    platform::Runtime runtime;
    platform::LobbyLink& link = platform::LobbyLink::Shared();
    if (!link.IsOpen()) return std::fprintf(stderr, "kova-lobby: no private folder for the window sockets\n"), 1;
    LobbyWindows windows(options, link);
    // The windows are published before the game starts, so that it can find them from its first
    // look.
    if (!windows.Appear()) return std::fprintf(stderr, "kova-lobby: cannot publish the windows\n"), 1;

    int status = 0;
    platform::Window control("KovaLobbyControl", "");
    // Commands, signals, the timer and the game's end all meet in this handler, run by the message
    // loop. It holds references to `windows` and `status`, so both are declared before the loop
    // runs.
    control.ReplaceHandler([&](platform::Window& self, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        switch (message) {
        case CMD_VANISH: windows.Vanish(); break;
        case CMD_APPEAR: windows.Appear(); break;
        case WM_TIMER:
        case CMD_ALIVE: windows.SendAlive(); break;
        case GAME_ENDED:
        case CMD_QUIT:
            // wParam carries the exit status, from the ended game or from a signal. The windows go
            // before the loop is told to quit.
            status = int(wParam);
            windows.Vanish();
            self.Queue().PostQuit(status);
            break;
        default: break;
        }
        return 0;
    });
    if (options.aliveMs) control.SetTimer(kAliveTimer, options.aliveMs);

    GameLauncher game;
    // The id is copied because the callback and the two reader threads run outside the main thread
    // and must not touch `control` itself.
    const platform::WindowId controlId = control.Id();
    if (options.startGame &&
        !game.Start(options, [controlId](int s) { platform::PostTo(controlId, GAME_ENDED, WPARAM(s)); }, error)) {
        std::fprintf(stderr, "kova-lobby: %s\n", error.c_str());
        return 1;
    }
    std::printf("kova-lobby: ready\n");
    // Output to a pipe is buffered in blocks, so without the flush a waiting parent process might
    // not see the ready line.
    std::fflush(stdout);
    // Detached because both threads block in their reads and could not be joined at exit.
    std::thread(ReadCommands, controlId).detach();
    std::thread(WaitForSignals, signals, controlId).detach();
    platform::MessageLoop loop;
    loop.Run();
    control.Destroy();
    // Set by the handler before it posted the quit.
    return status;
}
