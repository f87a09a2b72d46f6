// The records a launcher fills for the download exports, and the progress callback.
// Interface formats: field order, sizes and offsets are fixed by the static assertions.
#pragma once

#include <cstddef>

extern "C" {

struct FtpFileEntry {
    char localName[64];     // for a pattern entry, overwritten with each generated name
    char localDir[255];     // no trailing separator
    char remoteName[64];    // plain, a pattern (%c, %C, %d, %0Nd) or optional ("*" first)
    char remoteDir[257];    // "/" separators, may be empty
    int size;               // out: size of the last file fetched for this entry
    char remoteTime[20];    // YYYYMMDDhhmmss, empty = keep the local time
};

struct FtpParams {
    char host[128];
    int port;
    char user[64];
    char password[64];
    char reserved[64];
    int entryCount;
    FtpFileEntry* entries;  // natural pointer size and alignment on 64-bit
};

// code 0 progress, 1 a file begins, 2 status, 3 failure end; the result is ignored.
typedef int (*FtpCallback)(int code, void* p1, void* p2);

}  // extern "C"

static_assert(offsetof(FtpFileEntry, localName) == 0, "FtpFileEntry layout");
static_assert(offsetof(FtpFileEntry, localDir) == 64, "FtpFileEntry layout");
static_assert(offsetof(FtpFileEntry, remoteName) == 319, "FtpFileEntry layout");
static_assert(offsetof(FtpFileEntry, remoteDir) == 383, "FtpFileEntry layout");
static_assert(offsetof(FtpFileEntry, size) == 640, "FtpFileEntry layout");
static_assert(offsetof(FtpFileEntry, remoteTime) == 644, "FtpFileEntry layout");
static_assert(sizeof(FtpFileEntry) == 664, "FtpFileEntry layout");

static_assert(offsetof(FtpParams, host) == 0, "FtpParams layout");
static_assert(offsetof(FtpParams, port) == 128, "FtpParams layout");
static_assert(offsetof(FtpParams, user) == 132, "FtpParams layout");
static_assert(offsetof(FtpParams, password) == 196, "FtpParams layout");
static_assert(offsetof(FtpParams, reserved) == 260, "FtpParams layout");
static_assert(offsetof(FtpParams, entryCount) == 324, "FtpParams layout");
static_assert(offsetof(FtpParams, entries) == 328, "FtpParams layout");
static_assert(sizeof(void*) != 8 || sizeof(FtpParams) == 336, "FtpParams layout on 64-bit");
static_assert(sizeof(void*) != 4 || sizeof(FtpParams) == 332, "FtpParams layout on 32-bit");
