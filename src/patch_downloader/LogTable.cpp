/*
 * Appends time-stamped lines to files chosen through a table of names and levels. OpenLocked
 * decides for the other functions whether a file is opened and which one. It takes no lock itself:
 * its callers must hold LogLock, which is not recursive.
 */
#include "patch_downloader/LogTable.h"

#include <cstdarg>
#include <cstring>
#include <ctime>
#include <mutex>

namespace vandrel {

namespace {

struct LogTableData {
    char names[kLogSlots][kLogNameSize] = {};
    int levels[kLogSlots] = {};
    int threshold = 1;
};

// One lock for the table and its files: the abort may come from another thread.
std::mutex& LogLock() {
    static std::mutex lock;
    return lock;
}

LogTableData& Table() {
    static LogTableData table;
    return table;
}

bool ValidSlot(int slot) { return slot >= 0 && slot < kLogSlots; }

FILE* OpenLocked(int slot, bool clear) {
    if (!ValidSlot(slot)) return nullptr;
    LogTableData& t = Table();
    // Levels start at 0, which is off, so a slot appends nothing until LogSetLevel raises it to
    // the threshold. Clearing ignores the level.
    if (!clear && (t.levels[slot] == 0 || t.levels[slot] < t.threshold)) return nullptr;
    const char* name = t.names[slot][0] ? t.names[slot] : t.names[0];
    if (!name[0]) return nullptr;
    return std::fopen(name, clear ? "w" : "a");
}

}  // namespace

void LogSetFileName(int slot, const char* name) {
    // The length test keeps strcpy in bounds: 99 characters and the NUL fill the 100 bytes.
    if (!ValidSlot(slot) || !name || std::strlen(name) >= kLogNameSize) return;
    std::lock_guard<std::mutex> hold(LogLock());
    std::strcpy(Table().names[slot], name);
}

void LogSetLevel(int slot, int level) {
    if (!ValidSlot(slot)) return;
    std::lock_guard<std::mutex> hold(LogLock());
    Table().levels[slot] = level;
}

// The lock is released on return, so the caller writes outside it and has to close the file.
FILE* LogOpen(int slot, bool clear) {
    std::lock_guard<std::mutex> hold(LogLock());
    return OpenLocked(slot, clear);
}

void LogClear(int slot) {
    std::lock_guard<std::mutex> hold(LogLock());
    if (FILE* f = OpenLocked(slot, true)) {
        std::fputs("\n", f);
        std::fclose(f);
    }
}

void LogWrite(int slot, const char* format, ...) {
    std::lock_guard<std::mutex> hold(LogLock());
    FILE* f = OpenLocked(slot, false);
    if (!f) return;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[64] = {};
    if (localtime_r(&now, &local) && asctime_r(&local, stamp)) {
        size_t length = std::strlen(stamp);
        // asctime_r ends its text with a line break, which would separate the stamp from its
        // message.
        if (length > 0 && stamp[length - 1] == '\n') stamp[length - 1] = '\0';
    }
    std::fprintf(f, "%s: ", stamp);
    va_list args;
    va_start(args, format);
    std::vfprintf(f, format, args);
    va_end(args);
    std::fputs("\n", f);
    std::fclose(f);
}

}  // namespace vandrel
