// The fan-value files: whitespace-separated words, 80 that are skipped, then Score, then the
// values of fan items 1 to 79. The owner's file is named by the lobby's command text, so the
// name is outside input: only a plain file name inside the resource folder is opened.
#pragma once

#include <cstddef>
#include <string>

#include "rules/FanResult.h"

// "resource\" plus the plain name, for "name" or "resource\name" (either slash, any case of
// "resource"); FALSE for an empty name, another folder, "..", a drive or an absolute path.
bool ResolveFanValueFile(const char* name, std::string& path);

// FALSE (and nothing written) for a text shorter than the 160 words; numbers read as atoi.
bool ParseFanValues(const char* text, size_t size, int& score, int values[FAN_SLOTS]);

// Reads and parses the file at `path` (at most 64 KiB are read).
bool LoadFanValues(const std::string& path, int& score, int values[FAN_SLOTS]);
