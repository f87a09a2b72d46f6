// The file list of a session: name patterns, size queries and the required-file check.
#include <cstdio>
#include <cstring>

#include "patch_downloader/FtpClient.h"
#include "patch_downloader/FtpNamePattern.h"
#include "patch_downloader/LogTable.h"
#include "patch_downloader/TraceClient.h"

namespace vandrel {

namespace {

// A caller's fixed-size text field, which may lack its NUL.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// An empty directory must give the bare name, since a leading slash would turn it into a path from
// the root. "a" and "a/" with "b" both give "a/b".
std::string RemotePath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

}  // namespace

// A refused command is told apart from a lost reply by lastReadFailed_. RetrieveEntry needs the
// difference: no answer ends the list as a failed transfer, while a missing file can be a normal
// end.
long long CFtpClient::GetRemoteSize(const std::string& dir, const std::string& name) {
    if (SendCommand("Size " + RemotePath(dir, name))) return GetReplyNumber();
    return lastReadFailed_ ? kNoAnswer : kNoSuchFile;
}

int CFtpClient::ReportMissing(FtpFileEntry& entry, const std::string& name) {
    size_t dirLength = strnlen(entry.remoteDir, sizeof entry.remoteDir);
    // The slash is cut in the caller's record itself, so the entry stays changed after the return.
    // The message below then puts its own slash between directory and name.
    if (dirLength > 0 && entry.remoteDir[dirLength - 1] == '/') entry.remoteDir[--dirLength] = '\0';
    std::string dir = Field(entry.remoteDir, sizeof entry.remoteDir);
    char text[400];
    // A directory of 40 characters or more is shortened to "..." in the notice; the log line still
    // gets it whole.
    if (dir.size() >= 40)
        std::snprintf(text, sizeof text, ".../%s not found", name.c_str());
    else
        std::snprintf(text, sizeof text, "%s/%s not found", dir.c_str(), name.c_str());
    NotifyText(text, -1);
    NotifyFailed();
    LogWrite(0, "File not found %s,%s", dir.c_str(), name.c_str());
    return kListMissing;
}

// Tries the candidates in order and stops at the first one the server lacks. For "a%d.bin" that is
// a1.bin, a2.bin and so on, so a gap in the numbering ends the entry and later numbers are not
// asked for.
int CFtpClient::RetrieveEntry(int index, FtpFileEntry& entry) {
    FtpNamePattern pattern(Field(entry.remoteName, sizeof entry.remoteName));
    if (index < 10) NotifyText(".", -1);
    for (int c = 0; c < pattern.Count(); ++c) {
        std::string name = pattern.Name(c);
        if (pattern.kind() == FtpNamePattern::Kind::Pattern) {
            // The copy includes the NUL, so 63 characters is the longest generated name the
            // 64-byte field can take.
            if (name.size() >= sizeof entry.localName) return kListTransferFailed;
            std::memcpy(entry.localName, name.c_str(), name.size() + 1);
        }
        std::string remoteDir = Field(entry.remoteDir, sizeof entry.remoteDir);
        long long size = GetRemoteSize(remoteDir, name);
        NotifyText(".", -2);
        if (size == kNoAnswer) return kListTransferFailed;
        if (size < 0) {
            // Optional names and patterns may be absent without an error, even at the first
            // candidate. A missing plain name ends the whole list.
            if (pattern.kind() != FtpNamePattern::Kind::Plain) return kListDone;
            return ReportMissing(entry, name);
        }
        if (!RetrieveFile(index, remoteDir, name, static_cast<int>(size),
                          Field(entry.remoteTime, sizeof entry.remoteTime),
                          Field(entry.localDir, sizeof entry.localDir),
                          Field(entry.localName, sizeof entry.localName)))
            return StopRequested() ? kListStopped : kListTransferFailed;
        entry.size = static_cast<int>(size);
    }
    return kListDone;
}

int CFtpClient::DownloadFileList(int count, FtpFileEntry* entries) {
    NotifyStatusId(107, -1);
    NotifyText(".", -1);
    SendCommand("CWD");
    if (!SendCommand("TYPE I")) {
        LogWrite(0, "TYPE I failed");
        return kListTransferFailed;
    }
    for (int i = 0; i < count; ++i) {
        if (StopRequested()) return kListStopped;
        int r = RetrieveEntry(i, entries[i]);
        // The first entry that does not finish ends the list with its code, and later entries are
        // left untouched.
        if (r != kListDone) return r;
    }
    return kListDone;
}

}  // namespace vandrel
