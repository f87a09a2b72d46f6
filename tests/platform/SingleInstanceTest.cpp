/*
 * Plays a second start of the program against a first one, once inside this process and once with
 * a real peer process. Both sides share a socket directory: the second finds the first, activates
 * its window and gets that window's id.
 */
#include <gtest/gtest.h>

#include "LobbyPeer.h"
#include "platform/SingleInstance.h"

using namespace platform;

namespace {

TEST(SingleInstance, SecondInstanceFindsTheFirstsWindowAndBringsItForward) {
    TempSocketDir dir;
    LobbyLink link(dir.Path());
    Window first("CMainFrame", "Kova");
    int activations = 0;
    first.ReplaceHandler([&](Window&, UINT m, WPARAM w, LPARAM) -> LRESULT {
        if (m == WM_ACTIVATE && w == WA_ACTIVE) ++activations;
        return 0;
    });
    SingleInstance one("TEVO", link);
    EXPECT_FALSE(one.IsOtherInstanceRunning());
    EXPECT_TRUE(one.RegisterInstance(first));

    SingleInstance two("TEVO", link);  // a second start: its own open of the lock file
    EXPECT_TRUE(two.IsOtherInstanceRunning());
    EXPECT_FALSE(two.RegisterInstance(first));
    EXPECT_EQ(two.ActivateOtherInstance(), first.Id());
    // The handler has already run, exactly once, when ActivateOtherInstance returns.
    EXPECT_EQ(activations, 1);
}

TEST(SingleInstance, OtherProcessIsFoundAndItsCrashLeavesNoLock) {
    TempSocketDir dir;
    LobbyLink link(dir.Path());
    LobbyPeer peer(dir.Path(), "instance");
    // Waits for the peer's line, so the check does not run before the peer is up.
    ASSERT_EQ(peer.ReadLine(), "ready");
    SingleInstance second("KovaPeer", link);
    EXPECT_TRUE(second.IsOtherInstanceRunning());
    EXPECT_NE(second.ActivateOtherInstance(), 0u);
    EXPECT_EQ(peer.ReadLine(), "activated");

    // Nothing asks the peer to unregister, so its claim has to vanish with the process.
    peer.Kill();
    EXPECT_FALSE(second.IsOtherInstanceRunning());
    EXPECT_TRUE(second.IsFirst());
    EXPECT_EQ(second.ActivateOtherInstance(), 0u);
}

}  // namespace
