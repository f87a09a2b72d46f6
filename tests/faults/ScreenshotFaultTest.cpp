// The disk full under a screenshot: the picture folder is a file system of its own (a tmpfs
// in a mount namespace of the run) too small for the picture. The save fails and leaves no
// half picture behind; the program plays on and closes normally.
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "HallRun.h"

namespace {

using faults::HallRun;

class ScreenshotFault : public HallRun {};

TEST_F(ScreenshotFault, DiskFullLeavesNoHalfPicture) {
    ASSERT_EQ(::mkdir((root / "hall/Picture").c_str(), 0755), 0);
    testsupport::SetEnv pictures("KOVA_FAULTS_PICTURES", root / "hall/Picture");
    if (std::system("unshare -rm sh -c 'mount -t tmpfs none \"$KOVA_FAULTS_PICTURES\"' 2>/dev/null") != 0)
        GTEST_SKIP() << "no mount namespace with a tmpfs can be made here";
    ASSERT_TRUE(StartTable({"--computers", "0"}));
    Options o;
    // The lobby and the game in the namespace, the picture folder a 64 KiB tmpfs there; what
    // the folder holds after the run is listed from inside.
    o.shell = R"sh(exec unshare -rm sh -c '
        mount -t tmpfs -o size=64k none "$KOVA_FAULTS_PICTURES" || exit 99
        "$0" "$@" 2>&1; status=$?
        echo "pictures:$(ls -A "$KOVA_FAULTS_PICTURES" | tr "\n" " ")"
        exit $status' "$0" "$@")sh";
    const auto lines = Play("startup\npasses 100\nscreenshot\nlog after\nclose\n", o);
    EXPECT_TRUE(Has(lines, "after")) << testing::PrintToString(lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0") << testing::PrintToString(lines);
    std::string listing;
    for (std::string line = lobby->ReadLine(faults::kWaitMs); !line.empty(); line = lobby->ReadLine(faults::kWaitMs))
        if (line.rfind("pictures:", 0) == 0) listing = line;
    EXPECT_EQ(listing, "pictures:") << "a half picture is left";
}

}  // namespace
