// The score sheet of the end of a hand: round and result lines, the four names and moneys,
// the scoring patterns paged six at a time with their counts, the seats' score tips, a
// countdown and the continue-or-exit choice.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/OwnerPtr.h"
#include "panels/PanelKit.h"
#include "panels/t_NumericCtrl.h"
#include "widgets/GLButton.h"
#include "widgets/GLCheckBox.h"
#include "widgets/GLImage.h"
#include "widgets/GLLabel.h"
#include "widgets/GLSprite.h"
#include "widgets/PagedList.h"

class t_ScoreMenu {
public:
    enum { CHOOSE_CONTINUE = 0, CHOOSE_EXIT = 1 };
    static constexpr int LIMIT_GAMER = 4;
    static constexpr int kFanItems = 79;
    static constexpr int kRows = 6;

    t_ScoreMenu();
    ~t_ScoreMenu();
    t_ScoreMenu(const t_ScoreMenu&) = delete;
    t_ScoreMenu& operator=(const t_ScoreMenu&) = delete;

    panels::BuildStatus Build(const char* text, const panels::BuildContext& ctx);
    // resource\scorelimit.scr: 79 words, then 79 limits; 0 < limit < 999 gives the next row.
    bool LoadScoreLimits(const char* text);
    // resource\score_tip.ini: GRAPHIC items are the seats' tip backgrounds, TEXT items their texts.
    panels::BuildStatus LoadTips(const char* script, GLResource* archive);

    void StartCountdown(int seconds);
    int UpdateCountdown();
    void Hide();
    void ShowRows();
    void SelectContinue();
    void SelectExit();
    void ToggleChoice();
    void SetMoney(int row, const char* digits, BOOL negative);
    // The same with the magnitude of the amount, a comma every three digits.
    void SetMoney(int row, int amount, BOOL negative);
    void SetName(int row, const char* text);
    void SetInfo(const char* text);
    void SetResult(const char* text);
    void ShowScoreTip(int seat, const char* tips);
    void ToggleTips();
    void PageUp();
    void PageDown();

    // The end-of-hand fill.
    void ClearRows();
    void BringToTop();
    void ShowSheet();
    // A pattern row: the pool's caption row poolRow in rectangle rc, with its count. FALSE when
    // the clip could not be made; a row outside the pool or past the list's capacity is left out.
    BOOL AddRow(const RECT& rc, int poolRow, int count);
    // Caption row of fan value index (0 .. 78, fan item index + 1), -1 when it has none.
    int RowOfFan(int index) const;

    t_OwnerPtr<GLImage> m_pBack;
    t_OwnerPtr<GLCheckBox> m_pChooses[2];
    t_OwnerPtr<GLButton> m_pFinish;
    t_OwnerPtr<GLButton> m_pPageUp, m_pPageDown;
    t_OwnerPtr<GLLabel> m_pNames[4];
    t_OwnerPtr<GLLabel> m_pMoneys[4];
    t_OwnerPtr<GLLabel> m_pInfo, m_pResult, m_pTime;
    t_OwnerPtr<GLImage> m_pPool;
    t_OwnerPtr<t_NumericCtrl> m_pNumericCtrls[kRows];
    PagedIntList m_RowList;
    t_OwnerPtr<GLSprite> m_pNumbers[kRows][3];
    POINT m_ptRow[kRows]{};
    RECT m_rcRow{0, 0, 0, 0};
    RECT m_rcExtra{0, 0, 0, 0};
    DWORD m_dwStartTick = 0;
    int m_nSeconds = 0;
    int m_nChoose = CHOOSE_CONTINUE;
    int m_nRowOfFan[kFanItems];
    GLScreen* m_pScreen = nullptr;
    BYTE m_bShown = 0;
    struct TipCacheEntry {
        std::string path;
        std::unique_ptr<GLImage> image;
    };
    std::vector<TipCacheEntry> m_vTipCache;
    std::vector<std::unique_ptr<GLImage>> m_vScoreTip;
    std::vector<std::unique_ptr<GLLabel>> m_vScoreTipLabel;
    BOOL m_fShowScoreTip[4] = {FALSE, FALSE, FALSE, FALSE};
    BOOL m_fScoreTipActive = TRUE;

private:
    panels::BuildStatus BuildDigits(const struct ScoreLayoutView& l);
    GLImage* CachedTip(const std::string& path, int w, int h, GLResource* archive);
    void SetChoice(int choice);
};
