// Names a user's machine may present where a file is expected, for the whole-file readers and
// the loaders above them: a folder (also named in another letter case), a missing file, an
// empty one, unreadable ones (no permission; reading fails) and one past the reader's size cap.
#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace testsupport {

struct HostileName {
    std::string what;
    std::string path;                // absolute, native
    platform::ReadResult read;       // what the whole-file reader says of the path as it is
};

// Makes them in `folder`. The unreadable file is left out when running as root, who reads it
// anyway; the oversized file is sparse, so it costs no disk.
std::vector<HostileName> MakeHostileNames(const std::string& folder);

}  // namespace testsupport
