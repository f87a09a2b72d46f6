// The command line of kova-table-server.
#pragma once

#include <string>
#include <vector>

#include "table_server/TableConfig.h"

namespace table {

struct Options {
    int port = 7700;
    std::string logPath;
    std::string scriptPath;
    std::string dumpPath;
    bool help = false;
    TableConfig config;
};

extern const char* const kUsage;

// Reads the arguments and the files they name; false with `error` for anything wrong.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

}  // namespace table
