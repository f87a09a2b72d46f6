// The downloader callback's reports, recorded for the tests.
#pragma once

#include <string>
#include <vector>

namespace vandrel_test {

struct Report {
    int code;
    int a;
    int b;
    std::string text;
};

// Records every callback report; the callback may run on any thread.
class CallbackLog {
public:
    static int Callback(int code, void* p1, void* p2);
    static void Clear();
    static std::vector<Report> Reports();
    // Status texts (code 2) with their numbers as "text/number".
    static std::vector<std::string> Statuses();
};

}  // namespace vandrel_test
