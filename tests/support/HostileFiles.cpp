/*
 * Builds a list of awkward paths with the read result expected for each, then creates the files
 * and the folder behind them. The given folder must already exist, as the subfolder is made before
 * anything else.
 */
#include "support/HostileFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include "support/Files.h"

namespace testsupport {

std::vector<HostileName> MakeHostileNames(const std::string& folder) {
    using platform::ReadResult;
    // The order matters below: the first entry names the folder to make, and the oversized file
    // must stay second from the end.
    std::vector<HostileName> names = {
        {"a folder", folder + "/Sub", ReadResult::Folder},
        {"a folder in another letter case", folder + "/SUB", ReadResult::Missing},
        {"a missing file", folder + "/missing.bmp", ReadResult::Missing},
        {"a name under a file", folder + "/empty.bmp/x.bmp", ReadResult::Missing},
        {"an empty file", folder + "/empty.bmp", ReadResult::Empty},
        {"an oversized file", folder + "/huge.bmp", ReadResult::TooLarge},
        // Opens, even for root, but reading it fails (nothing is mapped at address 0).
        {"a file whose reading fails", "/proc/self/mem", ReadResult::Unreadable},
    };
    ::mkdir(names[0].path.c_str(), 0755);
    WriteFile(folder + "/empty.bmp", std::string());
    WriteFile(folder + "/huge.bmp", std::string("BM"));
    // Grows the file to one byte past the cap. If that fails, its entry is dropped, before another
    // is appended and shifts the positions.
    if (::truncate((folder + "/huge.bmp").c_str(), off_t(platform::kMaxWholeFile + 1)) != 0) names.erase(names.end() - 2);
    if (::geteuid() != 0) {
        const std::string locked = folder + "/locked.bmp";
        WriteFile(locked, std::string("BM"));
        ::chmod(locked.c_str(), 0);
        names.push_back({"an unreadable file", locked, ReadResult::Unreadable});
    }
    return names;
}

}  // namespace testsupport
