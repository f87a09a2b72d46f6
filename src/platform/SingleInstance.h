// One running copy per user and program name. The first instance holds a lock on a file in
// the private runtime directory (released by the system even when the process crashes) and
// records its main window there; a second start finds that window and brings it to the front.
#pragma once

#include <string>

#include "platform/LobbyLink.h"

namespace platform {

class SingleInstance {
public:
    // The lock file <directory>/<name>.lock; an empty directory means the lobby link's.
    SingleInstance(std::string name, LobbyLink& link, std::string directory = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // TRUE while another process holds the lock. Otherwise this process takes it.
    bool IsOtherInstanceRunning();
    // Records the main window for later starts; FALSE when another instance runs or the
    // window cannot be published.
    bool RegisterInstance(const Window& mainWindow);
    // Brings the first instance's window to the front; its identity, or 0 when there is
    // nothing to activate.
    WindowId ActivateOtherInstance();
    bool IsFirst() const { return holdsLock_; }

private:
    std::string path_;
    LobbyLink& link_;
    int fd_ = -1;
    bool holdsLock_ = false;
};

}  // namespace platform
