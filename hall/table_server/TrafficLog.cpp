/*
 * Appends one stamped line per message to a file that Open creates and the destructor closes.
 * Until Open succeeds, Write returns without doing anything.
 */
#include "table_server/TrafficLog.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "table_server/MessageText.h"

namespace table {

TrafficLog::~TrafficLog() {
    if (file_) std::fclose(file_);
}

bool TrafficLog::Open(const std::string& path, std::string& error) {
    // Mode "w" empties an existing file.
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write the log " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void TrafficLog::Write(const char* direction, std::string_view who, std::string_view text) {
    if (!file_) return;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const int ms =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
    const std::string line = Printable(text);
    // The line is prepared outside the lock, which covers printing and flushing, so lines from
    // several threads do not mix.
    std::lock_guard<std::mutex> lock(mutex_);
    // The precision bounds the read, since a string_view need not end in a NUL.
    std::fprintf(file_, "%s.%03d %s %.*s %s\n", stamp, ms, direction, static_cast<int>(who.size()), who.data(),
                 line.c_str());
    std::fflush(file_);
}

}  // namespace table
