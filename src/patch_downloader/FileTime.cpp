/*
 * Turns a 14-digit time into a time value: Field reads each group of digits, the ranges are
 * checked, and mktime converts the result as local time.
 */
#include "patch_downloader/FileTime.h"

#include <cstring>

namespace vandrel {

namespace {

bool Field(const char* text, int offset, int digits, int& value) {
    value = 0;
    for (int i = 0; i < digits; ++i) {
        char c = text[offset + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::time_t ParseFileTime(const char* text) {
    // Only a minimum length is asked for; characters after the fourteenth are ignored.
    if (!text || std::strlen(text) < 14) return -1;
    int year, month, day, hour, minute, second;
    if (!Field(text, 0, 4, year) || !Field(text, 4, 2, month) || !Field(text, 6, 2, day) ||
        !Field(text, 8, 2, hour) || !Field(text, 10, 2, minute) || !Field(text, 12, 2, second))
        return -1;
    // Second 60 is let through for leap seconds.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 ||
        minute > 59 || second > 60)
        return -1;
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so May 2024 is stored as 124 and 4.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;  // daylight saving as the system decides
    return std::mktime(&t);
}

}  // namespace vandrel
