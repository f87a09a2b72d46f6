// Listing the pictures of a category, or every bitmap id of one module file.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "resource_library/CQorRes.h"
#include "resource_library/ResGuard.h"
#include "resource_library/ResModule.h"
#include "resource_library/ResPaths.h"

using qorres::Guarded;
using qorres::ResModule;

namespace {

// Negative, so it cannot collide with a category number, which starts at 0.
constexpr int kRawFilter = -1;

// Appends the values a category keeps from a module's bitmap ids, up to the list limit.
void Collect(const ResModule& m, int filter, std::vector<int>& values) {
    for (uint32_t id : m.BitmapIds()) {
        // The vector is carried on from part to part, so the limit holds for the whole list and
        // not for one module.
        if (values.size() >= size_t(CQorRes::MAX_LIST)) return;
        switch (filter) {
        case CQorRes::GUILD:
        case CQorRes::MEDAL:
            // Picture ids start at 1000: id 1005 is listed as 5, and the range gives 0 to 9999.
            if (id >= 1000 && id <= 10999) values.push_back(int(id) - 1000);
            break;
        case CQorRes::CHAR:
        case CQorRes::CHAR_SECOND:
        case CQorRes::CLOTH:
            // Only multiples of 100 count, so a picture is listed once and ids between them are
            // skipped: 10100 gives 1, 19900 gives 99, and 10103 is passed over.
            if (id >= 10100 && id <= 19999 && id % 100 == 0) values.push_back(int(id / 100) - 100);
            break;
        case kRawFilter: values.push_back(int(id)); break;
        default: break;
        }
    }
}

int CopyOut(const std::vector<int>& values, int* out, int maxCount) {
    if (!out || maxCount <= 0) return 0;
    // The list holds at most MAX_LIST values, so the cast to int loses nothing. A smaller maxCount
    // cuts the list short, and the result is the number written.
    int n = std::min(int(values.size()), maxCount);
    std::copy(values.begin(), values.begin() + n, out);
    return n;
}

}  // namespace

int CQorRes::GetResList(int category, int* out, int maxCount, const char* gameId) {
    return Guarded<int>(0, [&]() -> int {
        // NAMED lies above CLOTH and is refused here.
        if (category < 0 || category > CLOTH || !out || maxCount <= 0) return 0;
        std::vector<int> values;
        std::vector<std::string> seen;
        // Ends at the first part that does not load, so parts after a gap are not listed. The
        // modules are not released here.
        for (int p = 0; ResModule* m = LoadResDll(category, p, gameId); ++p) {
            // Parts that name the same file (custom names) are listed once.
            if (std::find(seen.begin(), seen.end(), m->Path()) != seen.end()) continue;
            seen.push_back(m->Path());
            Collect(*m, category, values);
        }
        return CopyOut(values, out, maxCount);
    });
}

int CQorRes::GetRawResList(const char* modulePath, int* out, int maxCount) {
    return Guarded<int>(0, [&]() -> int {
        if (!modulePath || !out || maxCount <= 0) return 0;
        // The file as named, else the module file the name stands for ("X.dll" -> "X.qrm").
        std::string path = qorres::FindFile(modulePath);
        if (path.empty()) path = qorres::FindFile(qorres::ModuleFileName(modulePath));
        ResModule* m = path.empty() ? nullptr : ResModule::Open(path);
        if (!m) return 0;
        std::vector<int> values;
        Collect(*m, kRawFilter, values);
        // The ids have already been copied into values, so the module opened above can go before
        // they are handed out.
        ResModule::Release(m);
        return CopyOut(values, out, maxCount);
    });
}

int CQorRes::GetRawResList(const char* modulePath, int* out) { return GetRawResList(modulePath, out, MAX_LIST); }
// Writes up to MAX_LIST values, with no way to learn the real size of out. Callers with a smaller
// array need the form with maxCount.
int CQorRes::GetMedalList(int* out, const char* gameId) { return GetResList(MEDAL, out, MAX_LIST, gameId); }
int CQorRes::GetMedalList(int* out, int maxCount, const char* gameId) {
    return GetResList(MEDAL, out, maxCount, gameId);
}
int CQorRes::GetCharList(int* out, int second) { return GetResList(second ? CHAR_SECOND : CHAR, out, MAX_LIST, nullptr); }
int CQorRes::GetCharList(int* out, int maxCount, int second) {
    return GetResList(second ? CHAR_SECOND : CHAR, out, maxCount, nullptr);
}
