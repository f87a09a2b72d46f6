// The downloader's parameter records, filled for a download from the local server.
#pragma once

#include <string>
#include <vector>

#include "patch_downloader/FtpRecords.h"

namespace testsupport {

FtpFileEntry MakeEntry(const std::string& localName, const std::string& localDir,
                       const std::string& remoteName, const std::string& remoteDir,
                       const std::string& remoteTime = "");

struct Download {
    FtpParams params{};
    std::vector<FtpFileEntry> entries;
    Download(int port, const std::string& user = "patch", const std::string& password = "secret");
    FtpParams* get();
};

}  // namespace testsupport
