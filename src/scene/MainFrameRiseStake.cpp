// The raised stake: a congratulation plays as the deal starts, and the current multiple stays
// on screen afterwards until the next throw of the dice.
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "scene/ScriptSprite.h"
#include "widgets/WidgetCodes.h"

namespace {

// Loads two sprites for the current stake and swaps them over time. LoadAnimateRiseStake prepares
// both, AnimeRiseStake shows the congratulation, hides the multiple and starts the timer, and
// DeAnimeRiseStake reverses that. Either holder may be empty after a failed load, so the two
// animation methods test them first.
constexpr UINT kCongratulationTime = 4000;

// The entry of a multiple in the congratulation table (maybent first) and the multiple table.
void ChooseFiles(float m, int* cong, int* mult) {
    *cong = 0;
    *mult = 0;
    // Exact comparison works because 1.5 and small whole numbers have exact float values: 3.0
    // gives congratulation 4 and multiple 3. A value such as 2.5 matches nothing and leaves both
    // entries at 0.
    if (m == 1.0f) {
        *cong = 1;
    } else if (m == 1.5f) {
        *cong = 2;
        *mult = 1;
    } else {
        for (int n = 2; n <= 9; ++n)
            if (m == float(n)) {
                *cong = n + 1;
                *mult = n;
            }
    }
}

}  // namespace

bool CMainFrame::BuildRiseStakeSprite(t_OwnerPtr<GLSprite2>& holder, const std::string& file, const char* failText) {
    holder.Release();
    std::string error;
    std::unique_ptr<GLSprite2> sprite = LoadScriptSprite(file.c_str(), &error);
    if (!sprite) {
        // A missing sprite without an error text returns false silently; only a load that gives a
        // reason reaches FailStep.
        if (!error.empty()) FailStep((std::string(failText) + " (" + file + ": " + error + ")").c_str());
        return false;
    }
    sprite->Play(0, sprite->GetFrameCount() - 1, 30, -1);
    holder.Assign(sprite.release());
    return true;
}

void CMainFrame::LoadAnimateRiseStake(float multiple) {
    // Negating the range test also turns away NaN, for which both comparisons are false.
    if (!(multiple >= 0.0f && multiple <= 9.0f)) {
        TraceLog(0, "(LoadAnimateRiseStake: rise stake rate out of range(%.1f)", double(multiple));
        return;
    }
    if (multiple == m_fMultiple) return;
    int cong = 0, mult = 0;
    ChooseFiles(multiple, &cong, &mult);
    if (!BuildRiseStakeSprite(m_pCongratulation, m_strCongFile[cong], "Failed to create GLSprite2 m_pCongratulation"))
        return;
    // Set only once the congratulation has loaded, so after a failure there the same multiple is
    // tried again on the next call.
    m_fMultiple = multiple;
    if (multiple > 0.0f) {
        if (!BuildRiseStakeSprite(m_pMultiple, m_strMultFile[mult], "Failed to create GLSprite2 m_pMultiple")) return;
        BringToTop(m_pMultiple.get());
    } else {
        m_pMultiple.Release();
    }
}

void CMainFrame::AnimeRiseStake() {
    if (!m_pCongratulation.empty()) {
        m_pCongratulation->Active();
        BringToTop(m_pCongratulation.get());
    }
    if (!m_pMultiple.empty()) m_pMultiple->DeActive();
    SetTimer(TIMER_RISESTAKE, kCongratulationTime);
}

void CMainFrame::DeAnimeRiseStake() {
    if (!m_pCongratulation.empty()) m_pCongratulation->DeActive();
    if (m_fMultiple > 0.0f && !m_pMultiple.empty()) {
        m_pMultiple->Active();
        BringToTop(m_pMultiple.get());
    }
    m_fRiseStake.Clear();
}
