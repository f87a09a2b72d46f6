/*
 * Turns an outside file name into a path in the resource folder, then reads a score and item
 * values out of that file's words. LoadFanValues opens its path as given, so the name check lives
 * only in ResolveFanValueFile and must run first.
 */
#include "session/FanValueFile.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "platform/FileSystem.h"
#include "session/ServerMessage.h"

namespace {

constexpr int kSkippedWords = 80;
constexpr size_t kMaxWord = 32;
constexpr size_t kMaxFile = 64 * 1024;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

bool ResolveFanValueFile(const char* name, std::string& path) {
    if (name == nullptr) return false;
    const char* plain = name;
    if (strncasecmp(plain, "resource", 8) == 0 && (plain[8] == '\\' || plain[8] == '/')) plain += 9;
    const size_t n = std::strlen(plain);
    if (n == 0 || n > 255) return false;
    if (std::strpbrk(plain, "\\/:") != nullptr) return false;
    if (std::strcmp(plain, ".") == 0 || std::strcmp(plain, "..") == 0) return false;
    path = std::string("resource\\") + plain;
    return true;
}

bool ParseFanValues(const char* text, size_t size, int& score, int values[FAN_SLOTS]) {
    // Words gather here first, so a text that ends early leaves the caller's score and values
    // untouched.
    int parsed[1 + FAN_ITEMS] = {};
    int words = 0;
    size_t i = 0;
    while (i < size && words < kSkippedWords + 1 + FAN_ITEMS) {
        while (i < size && IsSpace(text[i])) ++i;
        if (i >= size || text[i] == '\0') break;
        char word[kMaxWord + 1];
        size_t w = 0;
        // A word over 32 characters is cut but consumed whole, so it still counts as one and later
        // words keep their places.
        for (; i < size && text[i] != '\0' && !IsSpace(text[i]); ++i)
            if (w < kMaxWord) word[w++] = text[i];
        word[w] = '\0';
        // Word index 80 lands in parsed[0], the score; index 81 in parsed[1], item 1.
        if (words >= kSkippedWords) parsed[words - kSkippedWords] = ReadInt(word);
        ++words;
    }
    if (words < kSkippedWords + 1 + FAN_ITEMS) return false;
    score = parsed[0];
    values[0] = 0;
    for (int item = 1; item <= FAN_ITEMS; ++item) values[item] = parsed[item];
    return true;
}

bool LoadFanValues(const std::string& path, int& score, int values[FAN_SLOTS]) {
    std::FILE* f = platform::OpenFile(path, "rb");
    if (f == nullptr) return false;
    std::string text(kMaxFile, '\0');
    const size_t n = std::fread(&text[0], 1, kMaxFile, f);
    std::fclose(f);
    return ParseFanValues(text.data(), n, score, values);
}
