/*
 * Appends formatted entries to a text file, opening and closing it for each one. WriteErrMsg and
 * Write both end in WriteV, which picks the file through OpenForAppend, puts the header before the
 * first entry that finds an open file, then writes the text and a line end. The header flag is the
 * state that changes between entries, and no lock guards it.
 */
#include "foundation/ErrorLog.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

std::string ErrorLogFallbackPath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative path is passed over and HOME is tried instead.
    if (state && state[0] == '/') return std::string(state) + "/kova/ErrMsg.TXT";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/state/kova/ErrMsg.TXT";
    return std::string();
}

CErrorLog::CErrorLog(std::string strPath, std::string strFallback)
    : m_strPath(std::move(strPath)), m_strFallback(std::move(strFallback)) {}

std::FILE* CErrorLog::OpenForAppend() const {
    if (!m_strPath.empty())
        if (std::FILE* f = std::fopen(m_strPath.c_str(), "ab")) return f;
    if (m_strFallback.empty()) return nullptr;
    // The per-user state folder may not exist yet on a fresh account.
    std::error_code ec;
    // The error code keeps a failure from throwing; the fopen below then returns null.
    std::filesystem::create_directories(std::filesystem::path(m_strFallback).parent_path(), ec);
    return std::fopen(m_strFallback.c_str(), "ab");
}

void CErrorLog::WriteHeader(std::FILE* pFile) {
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    std::fprintf(pFile, "\r\n\r\n%s\r\nTime:", m_strTitle.c_str());
    std::fprintf(pFile, "%02d/%02d/%02d %02d:%02d:%02d\r\n", local.tm_mon + 1, local.tm_mday, local.tm_year % 100,
                 local.tm_hour, local.tm_min, local.tm_sec);
}

int CErrorLog::WriteV(const char* szFormat, va_list args) {
    std::FILE* f = OpenForAppend();
    if (!f) return 0;
    // Tested after the open, so a failed attempt leaves the header due for the next entry.
    if (m_bHeaderPending) {
        m_bHeaderPending = false;
        WriteHeader(f);
    }
    if (szFormat) std::vfprintf(f, szFormat, args);
    std::fputs("\r\n", f);
    return std::fclose(f);
}

int CErrorLog::Write(const char* szFormat, ...) {
    va_list args;
    va_start(args, szFormat);
    int result = WriteV(szFormat, args);
    va_end(args);
    return result;
}

CErrorLog& TheErrorLog() {
    // Built on the first call, which is when the environment is read.
    static CErrorLog log("ErrMsg.TXT", ErrorLogFallbackPath());
    return log;
}

int WriteErrMsg(const char* szFormat, ...) {
    va_list args;
    va_start(args, szFormat);
    int result = TheErrorLog().WriteV(szFormat, args);
    va_end(args);
    return result;
}
