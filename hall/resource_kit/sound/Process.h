// Running one of the packaged tools (speech synthesizer, MIDI renderer) without a shell:
// the arguments go to the program as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundkit {

struct ProcessResult {
    bool started = false;
    int exitCode = -1;  // -1 when it did not exit normally
    std::vector<uint8_t> output;  // what it wrote to its standard output
};

// Runs argv[0] (found on PATH) with the given standard input, which must be small (it is
// written before the output is read); standard error is passed through. The caller ignores
// SIGPIPE, so that a program that reads no input cannot end it.
ProcessResult RunProgram(const std::vector<std::string>& argv, const std::string& input = std::string());

}  // namespace soundkit
