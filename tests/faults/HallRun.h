// A run of the whole system in a hall folder of its own: the default resource set linked in
// file by file (so that a run can take one away or put a damaged copy in its place), the
// table server in normal or script mode on a free port, and the lobby stand-in starting
// `kova --headless` (driven clock) with a script of steps. What the client writes (its
// transcript and its error stream, a line each) comes back to the test as it comes, so that a
// run can do its harm at the moment the client reaches a step.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace faults {

// The bound of every wait for a program; never reached when the run goes as it should.
constexpr int kWaitMs = 60000;

class HallRun : public ::testing::Test {
protected:
    HallRun();
    void SetUp() override;
    // A fresh hall folder and settings (SetUp makes the first), for a table of runs.
    void MakeHall();

    // A path in the game's folder (relative paths as the program's, with slashes).
    std::string Game(const std::string& relative) const;
    // Takes a file or folder of the game's folder away.
    void Remove(const std::string& relative);
    // Puts a copy of the archive in place whose entry of that name can no longer be found.
    void HideEntry(const std::string& archive, const std::string& entry);

    // The table server in normal mode with these options; FALSE when it did not start.
    bool StartTable(std::vector<std::string> options);
    // The table server playing this script against the client.
    bool StartScript(const std::string& script);
    // Waits for the server to end by itself: its exit status, -1 when it still runs. What
    // it wrote on its error stream (a script's failed line) goes to `report`.
    int ServerExit(std::string* report = nullptr);

    using OnLine = std::function<void(const std::string&)>;
    struct Options {
        std::vector<std::string> lobby;  // more options of the lobby
        std::vector<std::string> kova;   // more options of the game program
        // The command line the lobby's is run through (by /bin/sh -c, the lobby's arguments
        // as its own); its error stream must join its output.
        std::string shell = "exec \"$0\" \"$@\" 2>&1";
        OnLine onLine;  // sees each line as it comes
        bool lobbyHangs = false;  // the lobby cannot end by itself: it is stopped after the client
    };
    // Runs the client's script to the end: its lines up to and with "exit N" (all of them
    // when it never came). `lobbyStatus` is the lobby's own exit status afterwards.
    std::vector<std::string> Play(const std::string& clientScript, const Options& options);
    std::vector<std::string> Play(const std::string& clientScript) { return Play(clientScript, Options()); }

    // The settings file the client writes (empty when there is none).
    std::string Settings() const;
    void WriteSettings(const std::string& text);

    static bool Has(const std::vector<std::string>& lines, const std::string& text);
    static int Count(const std::vector<std::string>& lines, const std::string& prefix);

    testsupport::TempDir root{"kova-faults"};
    std::unique_ptr<testsupport::ChildProcess> server;
    std::unique_ptr<testsupport::ChildProcess> lobby;
    std::string port;
    int lobbyStatus = -1;

private:
    bool StartServer(std::vector<std::string> args);
    testsupport::SetEnv lobbyDir_;
    testsupport::SetEnv configHome_;
};

}  // namespace faults
