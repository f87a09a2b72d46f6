// The local file of one download: written into a temporary file beside the target, which
// replaces the target only when the download is committed, so a failed or interrupted
// transfer leaves the previous file as it was.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>

namespace vandrel {

// A plain file name: not empty, not "." or "..", no "/" or "\".
bool IsSafeLocalName(const std::string& name);
// A local directory with "\" separators as a native path.
std::string NativeDirectory(const std::string& dir);

class LocalFile {
public:
    LocalFile() = default;
    ~LocalFile() { Discard(); }
    LocalFile(const LocalFile&) = delete;
    LocalFile& operator=(const LocalFile&) = delete;

    // False for an unsafe name or when the temporary file cannot be made.
    bool Create(const std::string& dir, const std::string& name);
    bool IsOpen() const { return fd_ >= 0; }
    bool Write(const char* data, size_t size);
    long long Written() const { return written_; }
    // Gives the file its modification time (before Commit).
    bool SetTime(std::time_t when);
    // Closes the file and puts it in place of the target.
    bool Commit();
    // Closes the file and removes it; the target stays as it was.
    void Discard();

private:
    int fd_ = -1;
    long long written_ = 0;
    std::string target_;
    std::string temp_;
};

}  // namespace vandrel
