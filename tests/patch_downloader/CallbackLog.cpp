/*
 * Gathers what the downloader reports through its callback into one process-wide list. Callback
 * appends under a mutex, and Reports copies the list under the same mutex, so a test can read
 * while a download still reports. The list outlives a single test, so Clear must run before a
 * fresh count.
 */
#include "CallbackLog.h"

#include <mutex>

namespace vandrel_test {

namespace {

std::mutex& ReportLock() {
    static std::mutex lock;
    return lock;
}

std::vector<Report>& AllReports() {
    static std::vector<Report> reports;
    return reports;
}

}  // namespace

int CallbackLog::Callback(int code, void* p1, void* p2) {
    Report r{code, p1 ? *static_cast<int*>(p1) : 0, 0, {}};
    // Only codes 0 and 1 have an int read from p2, which must then not be null; otherwise b stays
    // 0.
    if (code == 0 || code == 1) r.b = *static_cast<int*>(p2);
    if (code == 2) r.text = static_cast<const char*>(p2);
    std::lock_guard<std::mutex> hold(ReportLock());
    AllReports().push_back(r);
    return 0;
}

void CallbackLog::Clear() {
    std::lock_guard<std::mutex> hold(ReportLock());
    AllReports().clear();
}

std::vector<Report> CallbackLog::Reports() {
    std::lock_guard<std::mutex> hold(ReportLock());
    return AllReports();
}

std::vector<std::string> CallbackLog::Statuses() {
    std::vector<std::string> out;
    for (const Report& r : Reports())
        if (r.code == 2 && r.text != ".") out.push_back(r.text + "/" + std::to_string(r.a));
    return out;
}

}  // namespace vandrel_test
