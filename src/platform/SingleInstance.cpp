/*
 * Decides which process is first by trying a non-blocking exclusive flock and keeping it until
 * destruction. RegisterInstance writes the window's endpoint name into the locked file.
 * ActivateOtherInstance reads that name back, and works only after IsOtherInstanceRunning has
 * opened the file and failed to get the lock.
 */
#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/LobbyFrame.h"

namespace platform {

SingleInstance::SingleInstance(std::string name, LobbyLink& link, std::string directory) : link_(link) {
    if (directory.empty()) directory = link.Directory();
    if (!directory.empty()) path_ = directory + "/" + name + ".lock";
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) close(fd_);  // releases the lock
}

bool SingleInstance::IsOtherInstanceRunning() {
    if (holdsLock_) return false;
    if (path_.empty()) return false;
    if (fd_ < 0) fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) return false;
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        holdsLock_ = true;
        return false;
    }
    // Only EWOULDBLOCK means another holder. Other failures also return false but leave holdsLock_
    // unset, so RegisterInstance still refuses.
    return errno == EWOULDBLOCK;
}

bool SingleInstance::RegisterInstance(const Window& mainWindow) {
    if (IsOtherInstanceRunning() || !holdsLock_) return false;
    if (!link_.Publish(mainWindow)) return false;
    std::string endpoint = link_.EndpointOf(mainWindow.Id());
    // Emptied first, so a shorter name leaves no tail of a longer one from an earlier run.
    if (ftruncate(fd_, 0) != 0) return false;
    return pwrite(fd_, endpoint.data(), endpoint.size(), 0) == static_cast<ssize_t>(endpoint.size());
}

WindowId SingleInstance::ActivateOtherInstance() {
    if (holdsLock_ || fd_ < 0) return 0;
    char buffer[64] = {};
    ssize_t n = pread(fd_, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return 0;
    std::string endpoint(buffer, static_cast<size_t>(n));
    if (!lobby::ValidEndpointName(endpoint)) return 0;
    WindowId window = link_.WindowOfEndpoint(endpoint);
    return link_.Activate(window) ? window : 0;
}

}  // namespace platform
