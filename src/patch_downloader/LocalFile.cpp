/*
 * Writes a download under a temporary name and renames it into place. The order is Create, Write,
 * SetTime if wanted, then Commit or Discard. An fd_ of -1 means no file is open: writing, timing
 * and committing then fail, and Discard does nothing.
 */
#include "patch_downloader/LocalFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vandrel {

bool IsSafeLocalName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

std::string NativeDirectory(const std::string& dir) {
    std::string native = dir;
    for (char& c : native)
        if (c == '\\') c = '/';
    return native;
}

bool LocalFile::Create(const std::string& dir, const std::string& name) {
    Discard();
    if (!IsSafeLocalName(name)) return false;
    std::string native = NativeDirectory(dir);
    target_ = native.empty() ? name : native + "/" + name;
    temp_ = target_ + ".vandrel-part";
    ::unlink(temp_.c_str());  // left by an earlier crash
    // O_EXCL makes the open fail if the name exists again after the unlink, so no existing file or
    // link is written through.
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    written_ = 0;
    return fd_ >= 0;
}

bool LocalFile::Write(const char* data, size_t size) {
    while (fd_ >= 0 && size > 0) {
        ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR) continue;
        // A write may take only part of the data: if 5000 of 8192 bytes go out, the loop continues
        // with the remaining 3192.
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
        written_ += n;
    }
    return fd_ >= 0;
}

bool LocalFile::SetTime(std::time_t when) {
    if (fd_ < 0) return false;
    timespec times[2] = {{when, 0}, {when, 0}};
    return ::futimens(fd_, times) == 0;
}

bool LocalFile::Commit() {
    if (fd_ < 0) return false;
    // Closing can report a delayed write error, so a failed close must also keep the target from
    // being replaced.
    bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (closed && std::rename(temp_.c_str(), target_.c_str()) == 0) return true;
    ::unlink(temp_.c_str());
    return false;
}

void LocalFile::Discard() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
}

}  // namespace vandrel
