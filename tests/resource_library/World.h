// A folder of fixture modules built by the module tool, shared by the resource-manager
// tests. Module numbers (the R of each bitmap's tag) say which file answered.
#pragma once

#include <memory>
#include <string>

#include "Fixtures.h"

namespace qorres_test {

enum WorldModule {
    GUILD0 = 10, GUILD1 = 11,
    MEDAL0 = 20, MEDAL1 = 21, MEDAL3 = 23,
    CHAR0 = 30, CHARM0 = 31, CLOTH0 = 40,
    ICONS = 50, EXTRA = 51,
    GAME1_GUILD = 70, GAME1_MEDAL = 71, GAME2_GUILD = 72,
    CUSTOM = 80,
};

// Big5 text of guild 3 (four characters, eight bytes).
extern const std::string kBig5GuildName;

// The folder, built once per test program.
const std::string& WorldDir();
// An empty folder, for a base path where nothing is found.
const std::string& EmptyDir();

}  // namespace qorres_test
