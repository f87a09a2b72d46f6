/*
 * Fills the downloader's fixed-size records from strings. Entries are gathered in a vector first,
 * and get() then ties them to the parameters.
 */
#include "support/FtpDownload.h"

#include <cstring>

namespace testsupport {

FtpFileEntry MakeEntry(const std::string& localName, const std::string& localDir,
                       const std::string& remoteName, const std::string& remoteDir,
                       const std::string& remoteTime) {
    // Zeroing the record and copying at most size - 1 characters leaves a NUL at the end of each
    // text; longer names are cut.
    FtpFileEntry e{};
    std::strncpy(e.localName, localName.c_str(), sizeof e.localName - 1);
    std::strncpy(e.localDir, localDir.c_str(), sizeof e.localDir - 1);
    std::strncpy(e.remoteName, remoteName.c_str(), sizeof e.remoteName - 1);
    std::strncpy(e.remoteDir, remoteDir.c_str(), sizeof e.remoteDir - 1);
    std::strncpy(e.remoteTime, remoteTime.c_str(), sizeof e.remoteTime - 1);
    e.size = -7;
    return e;
}

Download::Download(int port, const std::string& user, const std::string& password) {
    std::strncpy(params.host, "127.0.0.1", sizeof params.host - 1);
    params.port = port;
    std::strncpy(params.user, user.c_str(), sizeof params.user - 1);
    std::strncpy(params.password, password.c_str(), sizeof params.password - 1);
}

// Call it after the last change to entries: adding one may move the vector's storage and leave the
// earlier pointer stale. The result points into this object.
FtpParams* Download::get() {
    params.entryCount = static_cast<int>(entries.size());
    params.entries = entries.empty() ? nullptr : entries.data();
    return &params;
}

}  // namespace testsupport
