// Settings-file reader: section headers in square brackets and key=value lines. Keeps
// the key lines of one section (or of the whole file) and answers look-ups by key.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

class IniFile {
public:
    enum { LINE_SIZE = 512, VALUE_SIZE = LINE_SIZE - 2 };  // longest value 509 bytes + NUL

    IniFile() = default;
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;
    virtual ~IniFile();

    void Init();
    void Clear();
    void AddLine(char* pLine);  // takes a new[] text over

    // 0 when read; -1 when the file cannot be opened or the section is not in it.
    int Load(const char* szPath, const char* szSection);
    // The same over a settings text in memory (up to nSize bytes).
    int LoadText(const char* pData, size_t nSize, const char* szSection);

    // Copies the value of the first line whose key is szKey into out (cut to fit
    // nOutSize with its NUL) and returns 0; -1 with out empty when no line has it.
    int GetValue(const char* szKey, char* out, size_t nOutSize) const;
    template <size_t N>
    int GetValue(const char* szKey, char (&out)[N]) const {
        return GetValue(szKey, out, N);
    }

    int GetCount() const { return m_nCount; }

private:
    bool ReadLine(const char*& p, const char* pEnd);
    bool FindSection(const char*& p, const char* pEnd, const char* szSection);
    void ReadKeys(const char*& p, const char* pEnd, bool bSection);

    int m_nCapacity = 0;
    int m_nCount = 0;
    char** m_ppLines = nullptr;
    char m_szLine[LINE_SIZE] = {};
    // Key -> index of the first line with that key; the views point into the stored lines.
    std::unordered_map<std::string_view, int> m_FirstLine;
};
