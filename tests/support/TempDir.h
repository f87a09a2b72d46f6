// Temporary folders for tests and benchmarks, and guards that change the working directory
// or an environment variable for a scope.
#pragma once

#include <string>

namespace testsupport {

// A fresh folder under /tmp, removed with its contents at destruction.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "kova-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Changes the working directory for the guard's lifetime.
class ChangeDir {
public:
    explicit ChangeDir(const std::string& dir);
    ~ChangeDir();
    ChangeDir(const ChangeDir&) = delete;
    ChangeDir& operator=(const ChangeDir&) = delete;

private:
    std::string old_;
};

// A fresh temporary folder that is the working directory for the guard's lifetime (for code
// that writes relative paths such as "CDX.TMP").
class WorkDir {
public:
    explicit WorkDir(const std::string& prefix = "kova-work") : dir_(prefix), change_(dir_.Path()) {}
    const std::string& Path() const { return dir_.Path(); }
    std::string operator/(const std::string& name) const { return dir_ / name; }

private:
    TempDir dir_;
    ChangeDir change_;
};

// Sets an environment variable for the guard's lifetime.
class SetEnv {
public:
    SetEnv(const char* name, const std::string& value);
    ~SetEnv();
    SetEnv(const SetEnv&) = delete;
    SetEnv& operator=(const SetEnv&) = delete;

private:
    std::string name_;
    bool had_ = false;
    std::string old_;
};

}  // namespace testsupport
