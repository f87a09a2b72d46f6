// Starts the game program as the hall does: in its working directory, with the session
// library's settings in its environment; reports its end.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "hall/lobby/LobbyOptions.h"

class GameLauncher {
public:
    // FALSE with `error` when the program cannot be started. `ended` runs on a thread of
    // its own with the exit status once the program has ended.
    bool Start(const LobbyOptions& options, std::function<void(int status)> ended, std::string& error);
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};
