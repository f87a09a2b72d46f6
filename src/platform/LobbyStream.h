// The lobby link's frames over a connected stream socket: the read loop that gathers one
// frame from partial reads, and the write that sends one whole.
#pragma once

#include <chrono>
#include <string>

#include "platform/LobbyFrame.h"

namespace platform::lobby {

using Deadline = std::chrono::steady_clock::time_point;

// Milliseconds until the deadline, 0 when it has passed.
int MsLeft(Deadline deadline);

// Reads one frame from fd, keeping what follows it in `buffer` for the next call; Bad also
// for a closed connection, a read error or the deadline passing.
ParseStatus ReadFrame(int fd, Deadline deadline, Frame& out, std::string& buffer);
bool WriteAll(int fd, const std::string& bytes);

}  // namespace platform::lobby
