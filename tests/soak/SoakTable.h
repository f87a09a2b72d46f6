// One table of a soak run: kova-table-server with computer players in the seats the clients
// leave, and one or more `kova --headless` clients, each started by its own lobby stand-in in
// a hall folder of its own, playing whole games on automatic play. At every game's end the
// clients' memory is read; at the end the dumps of every hand are compared and every error
// log is read.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ProcessMemory.h"
#include "support/ChildProcess.h"

namespace soak {

struct Programs {
    std::string server, lobby, game, gameDir;  // gameDir: the default set's game folder
};

struct TableSetup {
    int seed = 1;
    int games = 1;
    int clients = 1;
    std::string dir;           // made fresh by the caller; the table's files go there
    int stallSeconds = 120;    // a table whose server ends no hand for this long is stopped
};

struct TableResult {
    int hands = 0;                             // as the server dumped them
    int gamesSeen = 0;                         // games every client saw end
    std::vector<std::string> faults;           // mismatches and errors, one line each
    std::vector<std::vector<Memory>> memory;   // per client: after each of its games
    double seconds = 0;
};

class SoakTable {
public:
    SoakTable(const Programs& programs, const TableSetup& setup);
    ~SoakTable();
    // Starts the server and the clients; FALSE (with a fault) when they cannot start.
    bool Start();
    // Looks at the clients once; TRUE when the table is over (ended or stopped).
    bool Poll();
    // Waits for the processes, compares and reads the logs.
    TableResult Finish();

private:
    struct Client {
        std::string dir, uid;
        std::unique_ptr<testsupport::ChildProcess> lobby;
        int gamePid = -1;
        int exit = -2;  // -2: still running
        size_t gamesSeen = 0;
        std::vector<Memory> memory;
    };
    bool StartClient(Client& c, const std::string& port);
    void SampleGames(Client& c);
    void CheckClient(const Client& c, const std::vector<std::string>& serverHands);
    std::string Script() const;

    Programs programs_;
    TableSetup setup_;
    std::unique_ptr<testsupport::ChildProcess> server_;
    std::vector<Client> clients_;
    std::chrono::steady_clock::time_point start_;
    TableResult result_;
    bool stopped_ = false;
    size_t dumped_ = 0;  // the server's dump as last seen, and when it last grew
    std::chrono::steady_clock::time_point progress_;
};

}  // namespace soak
