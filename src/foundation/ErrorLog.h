// The error log: one text file to which the task scheduler appends a line for every
// failure it catches. Each entry opens and closes the file, so it is on disk at once.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

// Appends one entry (printf format) to "ErrMsg.TXT" in the working directory, else to the
// per-user fallback file. Returns the result of closing the file, 0 when neither opens.
int WriteErrMsg(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));

// The per-user fallback: $XDG_STATE_HOME/kova/ErrMsg.TXT, else
// ~/.local/state/kova/ErrMsg.TXT; empty when neither variable is set.
std::string ErrorLogFallbackPath();

class CErrorLog {
public:
    CErrorLog(std::string strPath, std::string strFallback);

    int Write(const char* szFormat, ...) __attribute__((format(printf, 2, 3)));
    int WriteV(const char* szFormat, va_list args) __attribute__((format(printf, 2, 0)));
    bool IsHeaderPending() const { return m_bHeaderPending; }

private:
    std::FILE* OpenForAppend() const;
    void WriteHeader(std::FILE* pFile);

    std::string m_strPath;
    std::string m_strFallback;
    std::string m_strTitle;
    bool m_bHeaderPending = true;
};

// The program's one log, behind WriteErrMsg.
CErrorLog& TheErrorLog();
