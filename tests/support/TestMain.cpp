// The main of every test program: GoogleTest, with a fresh platform::Runtime around each test
// (made before the test's fixture, dropped after it), so that no window, queued message,
// timer or installed device of one test is seen by the next.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Runtime.h"
#include "support/TestRuntime.h"

namespace {

std::unique_ptr<platform::Runtime> testRuntime;

class RuntimePerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testRuntime = std::make_unique<platform::Runtime>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { testRuntime.reset(); }
};

}  // namespace

namespace testsupport {

void RestartRuntime() {
    testRuntime.reset();
    testRuntime = std::make_unique<platform::Runtime>();
}

}  // namespace testsupport

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RuntimePerTest);
    return RUN_ALL_TESTS();
}
