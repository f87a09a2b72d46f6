// The string class of the system's code: Big5 text (code page 950) in a byte string. Searches
// and case changes step over two-byte characters, whose second byte may look like ASCII.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace platform {

class CString {
public:
    CString() = default;
    CString(const char* s) : s_(s ? s : "") {}  // NOLINT: implicit, as the system uses it
    CString(const char* s, int length) : s_(s ? std::string(s, static_cast<size_t>(length < 0 ? 0 : length)) : "") {}
    CString(const std::string& s) : s_(s) {}  // NOLINT
    CString(std::string_view s) : s_(s) {}    // NOLINT
    CString(char c, int repeat = 1) : s_(static_cast<size_t>(repeat < 0 ? 0 : repeat), c) {}

    int GetLength() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    void Empty() { s_.clear(); }
    const char* GetString() const { return s_.c_str(); }
    operator const char*() const { return s_.c_str(); }  // NOLINT
    const std::string& str() const { return s_; }

    char GetAt(int i) const { return s_.at(static_cast<size_t>(i)); }
    void SetAt(int i, char c) { s_.at(static_cast<size_t>(i)) = c; }
    char operator[](int i) const { return GetAt(i); }

    CString& operator=(const char* s) { s_ = s ? s : ""; return *this; }
    CString& operator=(const std::string& s) { s_ = s; return *this; }
    CString& operator=(char c) { s_.assign(1, c); return *this; }
    CString& operator+=(const CString& s) { s_ += s.s_; return *this; }
    CString& operator+=(const char* s) { if (s) s_ += s; return *this; }
    CString& operator+=(char c) { s_ += c; return *this; }

    // printf-style; the result replaces the text.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    // Byte positions, -1 when not found; found only at character boundaries.
    int Find(char c, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char c) const;
    int FindOneOf(const char* chars) const;

    int Replace(char from, char to);
    int Replace(const char* from, const char* to);
    int Remove(char c);
    int Insert(int index, const char* s);
    int Delete(int index, int count = 1);

    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim();
    CString& TrimLeft(char c);
    CString& TrimRight(char c);
    CString& MakeUpper();
    CString& MakeLower();

    int Compare(const char* s) const;
    int CompareNoCase(const char* s) const;

    // A writable buffer of at least `minLength` bytes plus the terminating NUL; ReleaseBuffer
    // takes the text up to `newLength` bytes, or up to the first NUL when -1.
    char* GetBuffer(int minLength = 0);
    void ReleaseBuffer(int newLength = -1);
    char* GetBufferSetLength(int length);

private:
    std::string s_;
};

inline CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
inline CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
inline CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
inline CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }

}  // namespace platform
