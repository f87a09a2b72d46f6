#include "frame/CMainFrame.h"

namespace {

void Append(CMainFrame::MessageEntries& all, const CMainFrame::MessageEntries& part) {
    all.insert(all.end(), part.begin(), part.end());
}

platform::MessageMap<CMainFrame> AssembleMessageMap() {
    CMainFrame::MessageEntries all = CMainFrame::FrameMessageEntries();
    Append(all, CMainFrame::SessionMessageEntries());
    Append(all, CMainFrame::SceneMessageEntries());
    Append(all, CMainFrame::PanelsMessageEntries());
    Append(all, CMainFrame::ShopMessageEntries());
    return platform::MessageMap<CMainFrame>(std::move(all));
}

}  // namespace

const platform::MessageMap<CMainFrame>& CMainFrame::GetMessageMap() {
    static const platform::MessageMap<CMainFrame> map = AssembleMessageMap();
    return map;
}

CMainFrame::MessageEntries CMainFrame::FrameMessageEntries() { return {}; }

bool CMainFrame::OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return GetMessageMap().Dispatch(*this, message, wParam, lParam, result);
}
