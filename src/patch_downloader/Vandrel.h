// The downloader library's exports, as a launcher calls them.
#pragma once

#include "patch_downloader/FtpRecords.h"

extern "C" {

// Results of FtpFileDownload.
enum {
    kFtpAllDone = 0,
    kFtpLoginFailed = 1,
    kFtpTransferFailed = 2,
    kFtpInterrupted = 4,
    kFtpRequiredMissing = 5
};

int FtpSetParam(int logMode, int passive);
int FtpFileTest(FtpParams* params);
int FtpFileDownload(FtpParams* params, FtpCallback callback);
int FtpFileAbort(int hard);
int FtpFileClose();
int FtpFileDataClear();

}  // extern "C"
