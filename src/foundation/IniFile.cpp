#include "foundation/IniFile.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/FileSystem.h"

IniFile::~IniFile() { Clear(); }

void IniFile::Clear() {
    for (int i = 0; i < m_nCount; ++i) delete[] m_ppLines[i];
    delete[] m_ppLines;
    m_ppLines = nullptr;
    m_nCount = 0;
    m_nCapacity = 0;
    m_FirstLine.clear();
}

void IniFile::Init() {
    if (m_ppLines) Clear();
    m_ppLines = new char*[10]();
    m_nCapacity = 10;
    m_nCount = 0;
}

void IniFile::AddLine(char* pLine) {
    if (!pLine) return;
    if (!m_ppLines) Init();
    if (m_nCount == m_nCapacity) {
        // Doubling keeps a load linear: a file of a million lines copies the array a few
        // dozen times instead of a hundred thousand.
        const size_t nNew = static_cast<size_t>(m_nCapacity) * 2;
        char** pp = new char*[nNew]();
        std::memcpy(pp, m_ppLines, sizeof(char*) * static_cast<size_t>(m_nCount));
        delete[] m_ppLines;
        m_ppLines = pp;
        m_nCapacity = static_cast<int>(nNew);
    }
    if (char* pEq = std::strchr(pLine, '=')) {
        *pEq = '\0';
    } else {
        // Keep the key NUL value layout: an empty value after the key.
        const size_t n = std::strlen(pLine);
        char* pKey = new char[n + 2];
        std::memcpy(pKey, pLine, n);
        pKey[n] = pKey[n + 1] = '\0';
        delete[] pLine;
        pLine = pKey;
    }
    m_FirstLine.emplace(std::string_view(pLine), m_nCount);  // a later duplicate keeps the first
    m_ppLines[m_nCount++] = pLine;
}

// Reads the next piece of at most LINE_SIZE - 1 bytes, up to and including a line feed,
// into m_szLine, as a text-mode line read does. False at the end of the text.
bool IniFile::ReadLine(const char*& p, const char* pEnd) {
    if (p >= pEnd) return false;
    size_t n = 0;
    while (p < pEnd && n < LINE_SIZE - 1) {
        char c = *p++;
        m_szLine[n++] = c;
        if (c == '\n') break;
    }
    m_szLine[n] = '\0';
    return true;
}

bool IniFile::FindSection(const char*& p, const char* pEnd, const char* szSection) {
    const size_t nWant = std::strlen(szSection);
    while (ReadLine(p, pEnd)) {
        if (m_szLine[0] != '[') continue;
        // The name runs to the next bracket; without one the line end belongs to it.
        const size_t nName = std::strcspn(m_szLine + 1, "[]");
        if (nName == nWant && std::memcmp(m_szLine + 1, szSection, nWant) == 0) return true;
    }
    return false;
}

void IniFile::ReadKeys(const char*& p, const char* pEnd, bool bSection) {
    while (ReadLine(p, pEnd)) {
        const char c = m_szLine[0];
        if (c == '[') {
            if (bSection) return;
            continue;
        }
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) continue;
        size_t n = std::strlen(m_szLine);
        while (n > 0 && (m_szLine[n - 1] == '\n' || m_szLine[n - 1] == '\r')) --n;
        char* pCopy = new char[n + 1];
        std::memcpy(pCopy, m_szLine, n);
        pCopy[n] = '\0';
        AddLine(pCopy);
    }
}

int IniFile::LoadText(const char* pData, size_t nSize, const char* szSection) {
    Init();
    if (!pData) return -1;
    const char* p = pData;
    const char* pEnd = pData + nSize;
    if (szSection && !FindSection(p, pEnd, szSection)) return -1;
    ReadKeys(p, pEnd, szSection != nullptr);
    return 0;
}

int IniFile::Load(const char* szPath, const char* szSection) {
    Init();
    if (!szPath) return -1;
    std::string data;
    if (!platform::ReadTextFile(platform::ResolvePath(szPath), data)) return -1;
    return LoadText(data.data(), data.size(), szSection);
}

int IniFile::GetValue(const char* szKey, char* out, size_t nOutSize) const {
    if (out && nOutSize > 0) out[0] = '\0';
    if (!szKey || !out || nOutSize == 0) return -1;
    const auto it = m_FirstLine.find(std::string_view(szKey));
    if (it == m_FirstLine.end()) return -1;
    const char* pLine = m_ppLines[it->second];
    const char* pValue = pLine + std::strlen(pLine) + 1;
    std::snprintf(out, nOutSize, "%s", pValue);
    return 0;
}
