// The --log file: every message in and out and every line of the table's own log, one line
// each, time-stamped. Control bytes are written as \xHH so that a message is always one line.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace table {

class TrafficLog {
public:
    TrafficLog() = default;
    ~TrafficLog();
    TrafficLog(const TrafficLog&) = delete;
    TrafficLog& operator=(const TrafficLog&) = delete;

    bool Open(const std::string& path, std::string& error);
    bool IsOpen() const { return file_ != nullptr; }

    void In(std::string_view who, std::string_view text) { Write("in ", who, text); }
    void Out(std::string_view who, std::string_view text) { Write("out", who, text); }
    void Note(std::string_view text) { Write("log", "table", text); }

private:
    void Write(const char* direction, std::string_view who, std::string_view text);

    std::mutex mutex_;
    std::FILE* file_ = nullptr;
};

}  // namespace table
