// Timestamped log lines in plain text files, one file per slot. Each line opens and closes
// its file, so nothing is lost when the host process ends abruptly.
#pragma once

#include <cstdio>

namespace vandrel {

constexpr int kLogSlots = 20;
constexpr int kLogNameSize = 100;  // at most 99 characters

// A name of 100 characters or more is refused and the slot keeps its name.
void LogSetFileName(int slot, const char* name);
void LogSetLevel(int slot, int level);
// The slot's file opened for writing ("w" with clear, else appending when the slot's level
// reaches the threshold), or null. A slot without a name uses slot 0's.
FILE* LogOpen(int slot, bool clear);
void LogClear(int slot);
void LogWrite(int slot, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace vandrel
