/*
 * Keeps Big5 text in one byte string and edits it with byte positions, while searches and case
 * changes must know which bytes begin a character. That knowledge lives in ScanChars, which walks
 * from byte 0 and hands a callback the character starts; the string Replace and Remove repeat the
 * same step rule because they build a new string as they go. Cuts, inserts and deletes work on
 * plain bytes, so their callers pick positions that fall between characters, such as those
 * returned by Find. Formatting goes through FormatV, and raw writes are bracketed by GetBuffer and
 * ReleaseBuffer.
 */
#include "platform/CString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {
namespace {

bool IsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Calls f(position) for every character start of s; stops when f returns TRUE.
template <class F>
int ScanChars(const std::string& s, size_t start, F f) {
    // The walk begins at 0 even when start is larger: whether a byte is a lead or a second byte
    // depends on the bytes before it. A start inside a two-byte character therefore takes effect
    // at the next one.
    for (size_t i = 0; i < s.size();) {
        if (i >= start && f(i)) return static_cast<int>(i);
        // A lead byte that is the last byte of the text counts as a character of one byte, so the
        // walk never steps past the end.
        i += (IsLead(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
    }
    return -1;
}

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

void CString::FormatV(const char* format, va_list args) {
    va_list copy;
    // Measuring uses up an argument list, so the first pass runs on a copy and the real list stays
    // fresh for the second.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) {
        s_.clear();
        return;
    }
    // The size from vsnprintf leaves out the NUL, hence the extra byte. Since s_ is assigned only
    // after formatting is done, an argument may point into this string's own text.
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    s_.assign(buffer.data(), static_cast<size_t>(n));
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
    // Formatting into a separate string keeps s_ intact while the arguments are read; if
    // formatting fails, tail is empty and nothing is appended.
    CString tail;
    va_list args;
    va_start(args, format);
    tail.FormatV(format, args);
    va_end(args);
    s_ += tail.s_;
}

CString CString::Left(int count) const {
    if (count <= 0) return CString();
    return CString(s_.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    if (count <= 0) return CString();
    size_t n = static_cast<size_t>(count);
    return n >= s_.size() ? *this : CString(s_.substr(s_.size() - n));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    // A negative first moves to 0 without shortening count: Mid(-2, 3) of "abcdef" gives "abc". A
    // count past the end is clamped by substr.
    if (first < 0) first = 0;
    if (count <= 0 || static_cast<size_t>(first) >= s_.size()) return CString();
    return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Find(char c, int start) const {
    if (start < 0) start = 0;
    // For the bytes A4 5C 5C, looking for '\\' (5C) tests position 0, steps over the pair and
    // returns 2, not 1.
    return ScanChars(s_, static_cast<size_t>(start), [&](size_t i) { return s_[i] == c; });
}

int CString::Find(const char* sub, int start) const {
    if (!sub) return -1;
    if (start < 0) start = 0;
    size_t n = std::strlen(sub);
    // An empty sub is found at start itself, as long as start is not beyond the end.
    if (n == 0) return static_cast<size_t>(start) <= s_.size() ? start : -1;
    return ScanChars(s_, static_cast<size_t>(start), [&](size_t i) { return s_.compare(i, n, sub) == 0; });
}

int CString::ReverseFind(char c) const {
    int last = -1;
    // A backward walk could not tell a second byte from an ASCII one, so this goes forward through
    // the whole text and remembers the last hit; returning false keeps the scan going.
    ScanChars(s_, 0, [&](size_t i) {
        if (s_[i] == c) last = static_cast<int>(i);
        return false;
    });
    return last;
}

int CString::FindOneOf(const char* chars) const {
    if (!chars) return -1;
    // strchr also finds the terminator of chars, so a NUL inside the text has to be ruled out
    // first.
    return ScanChars(s_, 0, [&](size_t i) { return s_[i] != '\0' && std::strchr(chars, s_[i]) != nullptr; });
}

int CString::Replace(char from, char to) {
    int count = 0;
    ScanChars(s_, 0, [&](size_t i) {
        if (s_[i] == from) {
            s_[i] = to;
            ++count;
        }
        return false;
    });
    return count;
}

int CString::Replace(const char* from, const char* to) {
    if (!from || !*from) return 0;
    std::string replacement = to ? to : "";
    size_t n = std::strlen(from);
    std::string out;
    int count = 0;
    size_t i = 0;
    while (i < s_.size()) {
        if (s_.compare(i, n, from) == 0) {
            out += replacement;
            // Scanning resumes after the match and the replacement goes to out, so it is never
            // searched again: replacing "a" with "aa" ends normally.
            i += n;
            ++count;
            continue;
        }
        size_t len = (IsLead(static_cast<unsigned char>(s_[i])) && i + 1 < s_.size()) ? 2 : 1;
        out.append(s_, i, len);
        i += len;
    }
    s_.swap(out);
    return count;
}

int CString::Remove(char c) {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < s_.size();) {
        size_t len = (IsLead(static_cast<unsigned char>(s_[i])) && i + 1 < s_.size()) ? 2 : 1;
        // Only one-byte characters can be removed; a pair is copied whole even if one of its bytes
        // equals c.
        if (len == 1 && s_[i] == c) {
            ++count;
        } else {
            out.append(s_, i, len);
        }
        i += len;
    }
    s_.swap(out);
    return count;
}

int CString::Insert(int index, const char* s) {
    if (index < 0) index = 0;
    size_t at = std::min(static_cast<size_t>(index), s_.size());
    if (s) s_.insert(at, s);
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0) index = 0;
    if (count > 0 && static_cast<size_t>(index) < s_.size()) s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < s_.size() && (s_[i] == ' ' || s_[i] == '\t' || s_[i] == '\r' || s_[i] == '\n')) ++i;
    s_.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    while (!s_.empty() && (s_.back() == ' ' || s_.back() == '\t' || s_.back() == '\r' || s_.back() == '\n')) s_.pop_back();
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft(char c) {
    size_t i = 0;
    while (i < s_.size() && s_[i] == c) ++i;
    s_.erase(0, i);
    return *this;
}

CString& CString::TrimRight(char c) {
    while (!s_.empty() && s_.back() == c) s_.pop_back();
    return *this;
}

CString& CString::MakeUpper() {
    ScanChars(s_, 0, [&](size_t i) {
        // Lead bytes lie outside a-z and come back unchanged, so ScanChars still takes the right
        // step after this write.
        s_[i] = AsciiUpper(s_[i]);
        return false;
    });
    return *this;
}

CString& CString::MakeLower() {
    ScanChars(s_, 0, [&](size_t i) {
        s_[i] = AsciiLower(s_[i]);
        return false;
    });
    return *this;
}

// strcmp stops at the first NUL, whereas == between two CStrings compares the full length. Null
// counts as empty text.
int CString::Compare(const char* s) const { return std::strcmp(s_.c_str(), s ? s : ""); }

int CString::CompareNoCase(const char* s) const {
    CString a(*this), b(s);
    return std::strcmp(a.MakeLower().GetString(), b.MakeLower().GetString());
}

char* CString::GetBuffer(int minLength) {
    // Grows only, filling with NULs, and the length stays at minLength until ReleaseBuffer sets
    // it.
    if (minLength > GetLength()) s_.resize(static_cast<size_t>(minLength));
    return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        s_.resize(std::strlen(s_.c_str()));
    } else if (static_cast<size_t>(newLength) <= s_.size()) {
        // A newLength above the current size is ignored, as those bytes were never part of the
        // buffer.
        s_.resize(static_cast<size_t>(newLength));
    }
}

char* CString::GetBufferSetLength(int length) {
    s_.resize(static_cast<size_t>(length < 0 ? 0 : length));
    return s_.data();
}

}  // namespace platform
