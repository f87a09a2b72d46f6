// Starts the lobby peer program (helpers/lobby_peer_main.cpp) as a second process and reads
// its output lines; ends it at the end.
#pragma once

#include <string>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

class LobbyPeer : public testsupport::ChildProcess {
public:
    LobbyPeer(const std::string& directory, const std::string& mode)
        : ChildProcess({LOBBY_PEER_PATH, directory, mode}) {}
    // The next output line, waiting at most `ms`; empty on time-out or end.
    std::string ReadLine(int ms = 5000) { return ChildProcess::ReadLine(ms); }
};

// A fresh private directory for one test's sockets, removed afterwards.
class TempSocketDir : public testsupport::TempDir {
public:
    TempSocketDir() : TempDir("kova-lobby") {}
};
