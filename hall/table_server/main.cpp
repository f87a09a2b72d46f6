// kova-table-server: the hall's table server stand-in (see --help).
#include <csignal>
#include <fstream>
#include <iostream>

#include "table_server/Options.h"
#include "table_server/Script.h"
#include "table_server/TableServer.h"

namespace {

// A signal handler gets no object, so it reaches the server through this pointer. It is null
// outside Run, and a signal then does nothing.
table::TableServer* g_server = nullptr;

void OnSignal(int) {
    if (g_server) g_server->Stop();
}

// --dump: each hand's state at its end, appended as it ends.
class HandDumpFile : public table::TableEngine::Observer {
public:
    bool Open(const std::string& path) {
        file_.open(path, std::ios::out | std::ios::trunc);
        return file_.is_open();
    }
    void HandEnding(const table::TableEngine&) override {}
    void HandEnded(const table::TableEngine& t) override {
        // Flushed per hand, so finished hands are in the file even if the process is killed later.
        file_ << HandDumpText(t.EndOfHand(), t.HandsPlayed()) << std::flush;
    }

private:
    std::ofstream file_;
};

int RunScriptMode(const table::Options& o, table::TrafficLog* log) {
    std::string text, error;
    std::vector<table::ScriptLine> script;
    // A failed read skips the parse and leaves error empty, which selects the "cannot read it"
    // text.
    if (!table::ReadTextFile(o.scriptPath, text) || !table::ParseScript(text, script, error)) {
        std::cerr << "kova-table-server: " << o.scriptPath << ": " << (error.empty() ? "cannot read it" : error) << '\n';
        return 2;
    }
    table::Listener listener;
    if (!listener.Open(o.port, error)) {
        std::cerr << "kova-table-server: " << error << '\n';
        return 2;
    }
    // endl flushes, so a program reading the port through a pipe gets it before the script starts.
    std::cout << listener.Port() << std::endl;
    return table::RunScript(script, o.scriptPath, listener, log, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    table::Options o;
    std::string error;
    if (!table::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), o, error)) {
        std::cerr << "kova-table-server: " << error << "\n(--help lists the options)\n";
        return 2;
    }
    if (o.help) {
        std::cout << table::kUsage;
        return 0;
    }
    table::TrafficLog log;
    if (!o.logPath.empty() && !log.Open(o.logPath, error)) {
        std::cerr << "kova-table-server: " << error << '\n';
        return 2;
    }
    // Null stands for no log. The log is declared before the server and so outlives it.
    table::TrafficLog* logPtr = log.IsOpen() ? &log : nullptr;
    // Writing to a socket the peer has closed would otherwise end the process; ignored, the write
    // fails with an error instead. Set before the branch so that script mode has it too.
    std::signal(SIGPIPE, SIG_IGN);
    if (!o.scriptPath.empty()) return RunScriptMode(o, logPtr);
    table::TableServer server(o.config, logPtr, std::cerr);
    HandDumpFile dump;
    if (!o.dumpPath.empty()) {
        // Opened before listening, so a bad path ends the program before a port is announced.
        if (!dump.Open(o.dumpPath)) {
            std::cerr << "kova-table-server: cannot write " << o.dumpPath << '\n';
            return 2;
        }
        server.Engine().SetObserver(&dump);
    }
    if (!server.Listen(o.port, error)) {
        std::cerr << "kova-table-server: " << error << '\n';
        return 2;
    }
    std::cout << server.Port() << std::endl;
    // Set before the handlers are installed, so that the first signal already finds the server.
    g_server = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const int status = server.Run();
    g_server = nullptr;
    return status;
}
