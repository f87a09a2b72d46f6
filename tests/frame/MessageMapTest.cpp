#include <gtest/gtest.h>

#include "frame/CMainFrame.h"

namespace {

// The frame's map is assembled from every subsystem's entries: a number claimed twice (the
// later handler could never run) or an entry without handler is a wiring fault.
TEST(MainFrameMessageMap, AssembledMapHasUniqueNumbersAndHandlers) {
    const auto& map = CMainFrame::GetMessageMap();
    EXPECT_EQ(platform::CheckMessageMap(map), std::vector<std::string>{});
}

TEST(MainFrameMessageMap, HoldsEverySubsystemsEntries) {
    const size_t parts = CMainFrame::FrameMessageEntries().size() +
                         CMainFrame::SessionMessageEntries().size() +
                         CMainFrame::SceneMessageEntries().size() +
                         CMainFrame::PanelsMessageEntries().size() +
                         CMainFrame::ShopMessageEntries().size();
    EXPECT_EQ(CMainFrame::GetMessageMap().Entries().size(), parts);
}

}  // namespace
