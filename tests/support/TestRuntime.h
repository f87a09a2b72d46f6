// The runtime every test runs in (made by the shared test main), for tests of the runtime
// itself.
#pragma once

namespace testsupport {

// Drops the test's runtime and makes a fresh one. Every window of the test must be gone.
void RestartRuntime();

}  // namespace testsupport
