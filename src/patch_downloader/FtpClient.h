// The FTP session of the downloader: one control connection to the update server, the
// login, and the download of a list of file entries with reports to the caller's callback,
// the log and the trace.
#pragma once

#include <memory>
#include <string>

#include "patch_downloader/FtpRecords.h"
#include "patch_downloader/LocalFile.h"
#include "patch_downloader/VandrelState.h"
#include "platform/LineReader.h"
#include "platform/TcpSocket.h"

namespace vandrel {

// Results of DownloadFileList.
enum ListResult { kListDone = 0, kListTransferFailed = 2, kListStopped = 4, kListMissing = 5 };

// GetRemoteSize: the file is not there / the server did not answer.
constexpr long long kNoSuchFile = -1;
constexpr long long kNoAnswer = -2;

class CFtpClient {
public:
    CFtpClient();
    ~CFtpClient();
    CFtpClient(const CFtpClient&) = delete;
    CFtpClient& operator=(const CFtpClient&) = delete;

    int Login(const std::string& host, int port, const std::string& user,
              const std::string& password);
    void Quit();
    int CloseLocalFile();
    int SendCommand(const std::string& command);
    int DownloadFileList(int count, FtpFileEntry* entries);
    long long GetRemoteSize(const std::string& dir, const std::string& name);
    int RetrieveFile(int index, const std::string& remoteDir, const std::string& remoteName,
                     int expectedSize, const std::string& remoteTime,
                     const std::string& localDir, const std::string& localName);
    int DownloadFile(int index, int total, int start);

    int WriteStr(const std::string& line);
    int ReadStr2();
    int ReadReply();
    long long GetReplyNumber() const;
    int OpenControlChannel(const std::string& host, int port);
    void CloseControlChannel();

    bool LoggedIn() const { return loggedIn_ != 0; }
    const std::string& LastReply() const { return lastReply_; }

    void NotifyText(const std::string& text, int n) const;
    void NotifyStatusId(int id, int n) const;
    void NotifyFailed() const;
    void NotifyProgress(int index, int bytes) const;
    void NotifyFileBegins(int index, int size) const;

private:
    int RetrieveEntry(int index, FtpFileEntry& entry);
    int ReportMissing(FtpFileEntry& entry, const std::string& name);
    bool OpenDataChannel(bool& active);
    bool AcceptFromServer();
    void CloseDataChannel();

    std::string lastReply_;
    int loggedIn_ = 0;
    std::string host_, user_, password_;
    LocalFile localFile_;
    platform::TcpSocket dataSocket_;
    platform::TcpSocket listener_;
    int multiLineCode_ = 0;
    std::unique_ptr<platform::TcpSocket> control_;
    std::unique_ptr<platform::LineReader> reader_;
    Timeouts timeouts_;
    std::string dataHost_;
    int dataPort_ = 0;
    bool lastReadFailed_ = false;
};

}  // namespace vandrel
