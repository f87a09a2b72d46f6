// The start-up step table and the hooks, assembled from every subsystem's contribution.
#include <algorithm>

#include "frame/CMainFrame.h"

namespace {

void Append(std::vector<CMainFrame::StartupStep>& all, const std::vector<CMainFrame::StartupStep>& part) {
    all.insert(all.end(), part.begin(), part.end());
}

// Orders by step number, then by order within the step. The sort is stable, so entries equal in
// both keep the order in which the subsystems were appended.
void Sort(std::vector<CMainFrame::StartupStep>& steps) {
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) {
        return a.step != b.step ? a.step < b.step : a.order < b.order;
    });
}

// Sorting has to follow the appending: RunEntries walks the table from front to back, so unsorted,
// all of the frame's entries of a step would run before any subsystem's.
CMainFrame::StartupSteps AssembleSteps() {
    CMainFrame::StartupSteps all = CMainFrame::FrameStartupSteps();
    for (auto part : {CMainFrame::SessionStartupSteps(), CMainFrame::SceneStartupSteps(),
                      CMainFrame::PanelsStartupSteps(), CMainFrame::ShopStartupSteps()}) {
        Append(all.initialize, part.initialize);
        Append(all.initDirectX, part.initDirectX);
    }
    Sort(all.initialize);
    Sort(all.initDirectX);
    return all;
}

}  // namespace

const CMainFrame::StartupSteps& CMainFrame::GetStartupSteps() {
    static const StartupSteps steps = AssembleSteps();
    return steps;
}

// Steps 1 and 5 have no entry here; a step without entries simply counts as done. The order 90
// puts InitStepFinish behind the step 6 entries with lower numbers, so m_fInitialized is set after
// their work.
CMainFrame::StartupSteps CMainFrame::FrameStartupSteps() {
    StartupSteps s;
    s.initialize = {
        {0, 0, &CMainFrame::InitStepLobbyData, "lobby data"},
        {2, 0, &CMainFrame::InitStepArchives, "archives and room table"},
        {3, 0, &CMainFrame::InitStepSettings, "settings and fan names"},
        {4, 0, &CMainFrame::InitStepHandOver, "art and panels"},
        {6, 90, &CMainFrame::InitStepFinish, "finish"},
    };
    s.initDirectX = {{0, 0, &CMainFrame::InitDXStepLoading, "loading screen, sound, motion, input"}};
    return s;
}

// The subsystems fill one object in turn, so a later one would replace a hook that an earlier one
// had set. Hooks that nobody sets stay empty, which is why direct callers test them first.
CMainFrame::Hooks CMainFrame::AssembleHooks() {
    Hooks hooks;
    SessionHooks(hooks);
    SceneHooks(hooks);
    PanelsHooks(hooks);
    ShopHooks(hooks);
    return hooks;
}
