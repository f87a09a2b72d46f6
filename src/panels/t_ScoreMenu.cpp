/*
 * Runs the score sheet: names and money for four players, a scrolling list of scored rows, a
 * countdown and a tip for each seat. Build must come first, since the tips and row captions are
 * created on the screen it stores. A row's caption is a strip cut from the pool picture and kept
 * in m_RowList, while its count is drawn by separate digit controls. ShowRows brings those digits
 * back in step with the list after a scroll. The m_fShowScoreTip flags remember which tips belong
 * to the current sheet.
 */
#include "panels/t_ScoreMenu.h"

#include <sstream>

#include "foundation/RC.h"
#include "foundation/TraceLog.h"
#include "panels/PanelLayouts.h"
#include "panels/PanelLog.h"
#include "panels/PanelText.h"
#include "platform/Clock.h"

using namespace panels;

namespace {

const COLORREF kWhite = 0xFFFFFF;

}  // namespace

// The layout with the sheet's origin, for the build steps.
struct ScoreLayoutView {
    // The layout and context are held by reference, so a view must not outlive the Build call that
    // made it.
    const ScoreLayout& l;
    POINT o;
    const BuildContext& ctx;
};

t_ScoreMenu::t_ScoreMenu() {
    // -1 means that the item has no row; RowOfFan gives the same value for an index out of range.
    for (int& r : m_nRowOfFan) r = -1;
}

t_ScoreMenu::~t_ScoreMenu() = default;

BuildStatus t_ScoreMenu::Build(const char* text, const BuildContext& ctx) {
    ScoreLayout l;
    if (!ScoreLayout::Parse(text, &l)) return LayoutFailure(text, "resource\\wsm.ini");
    GLScreen* sc = ctx.screen;
    GLResource* a = ctx.res01;
    const POINT o{l.back.rc.left, l.back.rc.top};
    // The layout's n serves here as the initial check state, unlike in the button helper, where it
    // is passed on as a number.
    auto check = [&](t_OwnerPtr<GLCheckBox>& h, int k, const LayoutRecord& r) {
        RECT rc = Offset(r.rc, o);
        return Make(h, GLBaseID(k), sc, rc.left, rc.top, rc.right, rc.bottom, a, Resource(r.name).c_str(), r.Width(),
                    r.Height(), BOOL(r.n != 0), FALSE);
    };
    auto button = [&](t_OwnerPtr<GLButton>& h, int k, const LayoutRecord& r) {
        return Make(h, GLBaseID(k), sc, Offset(r.rc, o), a, Resource(r.name).c_str(), r.Width(), r.Height(), r.n, FALSE);
    };
    auto label = [&](t_OwnerPtr<GLLabel>& h, const RECT& r) {
        return Make(h, GLBaseID(0), sc, Offset(r, o), "", kWhite, 6, 14, "Arial", FALSE);
    };
    // The background comes from the second archive; the other pictures of the sheet come from the
    // first.
    if (!Make(m_pBack, GLBaseID(0), sc, l.back.rc, ctx.res02, Resource(l.back.name).c_str(), FALSE))
        return CreateFailure("GLImage m_ScoreMenu.m_pBack");
    if (!check(m_pChooses[CHOOSE_CONTINUE], 23, l.chooses[0]))
        return CreateFailure("GLCheckBox m_ScoreMenu.m_pChooses[t_ScoreMenu::CHOOSE_CONTINUE]");
    if (!check(m_pChooses[CHOOSE_EXIT], 24, l.chooses[1]))
        return CreateFailure("GLCheckBox m_ScoreMenu.m_pChooses[t_ScoreMenu::CHOOSE_EXIT]");
    if (!button(m_pPageUp, 26, l.pageUp)) return CreateFailure("GLButton m_ScoreMenu.m_pPageUp");
    if (!button(m_pPageDown, 27, l.pageDown)) return CreateFailure("GLButton m_ScoreMenu.m_pPageDown");
    if (!button(m_pFinish, 25, l.finish)) return CreateFailure("GLButton m_ScoreMenu.m_pFinish");
    // Placed without the sheet's origin. AddRow uses this picture as the source of the row
    // captions, and ShowSheet does not show it.
    if (!Make(m_pPool, GLBaseID(0), sc, l.pool.rc, a, Resource(l.pool.name).c_str(), FALSE))
        return CreateFailure("GLImage m_ScoreMenu.m_pPool");
    if (!label(m_pInfo, l.info)) return CreateFailure("GLLabel m_ScoreMenu.m_pInfo");
    if (!label(m_pResult, l.result)) return CreateFailure("GLLabel m_ScoreMenu.m_pResult");
    if (!label(m_pTime, l.time)) return CreateFailure("GLLabel m_ScoreMenu.m_pTime");
    // The digit sprites have to exist before the numeric controls below, which are given plain
    // pointers to them.
    BuildStatus digits = BuildDigits(ScoreLayoutView{l, o, ctx});
    if (!digits) return digits;
    m_rcRow = Offset(l.row, o);
    for (int i = 0; i < kRows; ++i) m_ptRow[i] = POINT{m_rcRow.left, m_rcRow.top + i * l.rowStep};
    for (int i = 0; i < 4; ++i) {
        // The label helper adds the sheet's origin itself, so only the step down to player i is
        // applied here.
        if (!label(m_pNames[i], Offset(l.name, 0, i * l.nameStep)))
            return CreateFailure("GLLabel m_ScoreMenu.m_ScoreMenu.m_pNames[i]");
        if (!label(m_pMoneys[i], Offset(l.money, 0, i * l.nameStep)))
            return CreateFailure("GLLabel m_ScoreMenu.m_ScoreMenu.m_pMoneys[i]");
    }
    for (int i = 0; i < kRows; ++i) {
        // The controls receive pointers taken from m_pNumbers, which keeps ownership, so those
        // sprites must not be replaced while the controls are in use.
        GLSprite* sprites[3] = {m_pNumbers[i][0].get(), m_pNumbers[i][1].get(), m_pNumbers[i][2].get()};
        if (!Make(m_pNumericCtrls[i], 10, 3, TRUE, sprites))
            return CreateFailure("t_ScoreMenu::t_NumericCtrl m_ScoreMenu.m_ScoreMenu.m_pNumericCtrls[i]");
    }
    // The capacity of 80 is the same limit that AddRow tests before it creates a caption.
    m_RowList.Setup(80, kRows, m_ptRow);
    m_rcExtra = l.extra;
    m_pScreen = sc;
    return BuildStatus::Done();
}

BuildStatus t_ScoreMenu::BuildDigits(const ScoreLayoutView& v) {
    const ScoreLayout& l = v.l;
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < 3; ++j) {
            // Shifted twice: to the sheet's origin, then down by i digit steps. The three columns
            // have their own rectangles in the layout.
            RECT rc = Offset(Offset(l.digitColumns[j], v.o), 0, i * l.digitStep);
            if (!Make(m_pNumbers[i][j], GLBaseID(0), v.ctx.screen, rc, v.ctx.res01, Resource(l.digits.name).c_str(),
                      l.digits.Width(), l.digits.Height(), l.digits.n, FALSE))
                return CreateFailure("GLSprite m_ScoreMenu.m_ScoreMenu.m_pNumbers[i][j]");
        }
    return BuildStatus::Done();
}

// Expects kFanItems words followed by as many numbers. The mapping is reset first and filled only
// after all numbers have been read, so a short or malformed text leaves no item with a row.
bool t_ScoreMenu::LoadScoreLimits(const char* text) {
    for (int& r : m_nRowOfFan) r = -1;
    if (!text) return false;
    std::istringstream in(text);
    std::string word;
    // The words are read only to get past them; the position of an item in the list is what
    // counts.
    for (int i = 0; i < kFanItems; ++i)
        if (!(in >> word)) return false;
    int limits[kFanItems];
    for (int& v : limits)
        if (!(in >> v)) return false;
    int row = 0;
    // Only limits from 1 to 998 get a row, and rows are numbered without gaps: limits 0, 5, 999, 3
    // give -1, 0, -1, 1.
    for (int i = 0; i < kFanItems; ++i)
        if (limits[i] > 0 && limits[i] < 999) m_nRowOfFan[i] = row++;
    TraceLog(0, "[CMainFrame::LoadScoreMenu] Load score limit: %d rows", row);
    return true;
}

int t_ScoreMenu::RowOfFan(int index) const { return index >= 0 && index < kFanItems ? m_nRowOfFan[index] : -1; }

// Looks a picture up by path alone, so a later request with another size or archive gets the image
// made first. The cache owns the images; callers get a plain pointer, which stays good when the
// vector grows because only the owning entries move.
GLImage* t_ScoreMenu::CachedTip(const std::string& path, int w, int h, GLResource* archive) {
    for (TipCacheEntry& e : m_vTipCache)
        if (e.path == path) return e.image.get();
    std::unique_ptr<GLImage> image(new (std::nothrow) GLImage(GLBaseID(0), m_pScreen, 0, 0, w, h, archive,
                                                              path.c_str(), FALSE));
    if (!image) return nullptr;
    m_vTipCache.push_back(TipCacheEntry{path, std::move(image)});
    return m_vTipCache.back().image.get();
}

// Graphic items become tips and text items become labels, each appended to its own vector. The
// position in that vector is the seat number, so the order of items in the script decides whose
// tip is whose. Other item types are skipped. Running out of memory throws, while a failed
// creation is returned as a status.
BuildStatus t_ScoreMenu::LoadTips(const char* script, GLResource* archive) {
    TraceLog(0, "(LoadScoreTip) begin");
    if (!script) return BuildStatus::Fail("");
    RC rc;
    if (!rc.Open(RC::Text(script))) return BuildStatus::Fail("Failed to open score tip file");
    for (int i = 0; const RC::ITEM* item = rc.GetItem(i); ++i) {
        const int x = item->nX, y = item->nY, w = item->nWidth, h = item->nHeight;
        if (item->eType == RC::GRAPHIC_) {
            GLImage* cached = CachedTip("resource\\" + item->strFile, w, h, archive);
            std::unique_ptr<GLImage> tip(new (std::nothrow) GLImage());
            if (!cached || !tip) throw GLTextException("Memory allocate fail!");
            // Item positions are used as they stand, without the sheet's origin. Each tip is its
            // own widget built on the cached picture, so seats can use the same file at different
            // places.
            if (tip->CreateShared(item->nCtrlID, m_pScreen, x, y, x + w, y + h, FALSE, cached) != 1)
                return BuildStatus::Fail("Failed to create GLImage");
            m_vScoreTip.push_back(std::move(tip));
        } else if (item->eType == RC::TEXT_) {
            std::unique_ptr<GLLabel> label(new (std::nothrow) GLLabel());
            if (!label) throw GLTextException("Memory allocate fail!");
            if (label->Create(GLBaseID(0), m_pScreen, x, y, x + w, y + h, item->strCaption.c_str(), 0, 7, 16,
                              "Courier New", FALSE) != 1)
                return BuildStatus::Fail("Failed to create GLLabel");
            m_vScoreTipLabel.push_back(std::move(label));
        }
    }
    TraceLog(0, "(LoadScoreTip) end");
    return BuildStatus::Done();
}

void t_ScoreMenu::StartCountdown(int seconds) {
    m_dwStartTick = platform::Tick();
    m_nSeconds = seconds;
    // Writes the starting value at once instead of waiting for the next update.
    UpdateCountdown();
}

// Returns 1 once the time is up, otherwise 0, and refreshes the label in both cases. It only
// reports the end, so the caller has to act on it.
int t_ScoreMenu::UpdateCountdown() {
    // Whole elapsed seconds are subtracted: from 10 seconds, 9999 ms leave 1 and 10000 ms leave 0.
    int remaining = m_nSeconds - int((platform::Tick() - m_dwStartTick) / 1000);
    int up = 0;
    if (remaining < 1) {
        remaining = 0;
        up = 1;
    }
    if (!m_pTime.empty()) m_pTime->ChangeText(CountdownText(remaining).c_str());
    return up;
}

// Also forgets which tips were on show, so a tip returns only after another ShowScoreTip.
void t_ScoreMenu::Hide() {
    panels::Hide(m_pBack);
    for (auto& c : m_pChooses) panels::Hide(c);
    panels::Hide(m_pFinish);
    panels::Hide(m_pPageUp);
    panels::Hide(m_pPageDown);
    for (int i = 0; i < 4; ++i) {
        panels::Hide(m_pNames[i]);
        panels::Hide(m_pMoneys[i]);
    }
    panels::Hide(m_pInfo);
    panels::Hide(m_pResult);
    panels::Hide(m_pTime);
    // The digit sprites are hidden directly, as they are not part of the row list that HidePage
    // handles.
    for (auto& row : m_pNumbers)
        for (auto& d : row) panels::Hide(d);
    m_RowList.HidePage();
    for (int s = 0; s < LIMIT_GAMER; ++s) {
        // A tip and its label are handled as a pair; a seat lacking either is passed over.
        if (size_t(s) >= m_vScoreTip.size() || size_t(s) >= m_vScoreTipLabel.size()) continue;
        m_vScoreTip[size_t(s)]->DeActive();
        m_vScoreTipLabel[size_t(s)]->DeActive();
        m_fShowScoreTip[s] = FALSE;
    }
    m_bShown = 0;
}

// Matches the visible digit controls to the list's current page. Control r shows list row
// GetFirst() + r, so this must run again whenever the list scrolls or its rows change.
void t_ScoreMenu::ShowRows() {
    for (int r = 0; r < kRows; ++r) {
        t_NumericCtrl* ctrl = m_pNumericCtrls[r].get();
        if (!ctrl) continue;
        int row = m_RowList.GetFirst() + r;
        int* count = row < m_RowList.GetCount() ? m_RowList.GetData(row, TRUE) : nullptr;
        // A slot past the end of the list, a row without data and a count of -1 all leave the
        // number blank.
        if (!count || *count == -1)
            ctrl->DeActive();
        else
            ctrl->SetValue(*count);
    }
}

// Puts the two boxes in opposite states. Any value other than CHOOSE_CONTINUE sets them as for the
// exit choice, though m_nChoose keeps the value given.
void t_ScoreMenu::SetChoice(int choice) {
    m_nChoose = choice;
    if (!m_pChooses[CHOOSE_CONTINUE].empty()) m_pChooses[CHOOSE_CONTINUE]->SetChecked(choice == CHOOSE_CONTINUE ? 0 : 1);
    if (!m_pChooses[CHOOSE_EXIT].empty()) m_pChooses[CHOOSE_EXIT]->SetChecked(choice == CHOOSE_CONTINUE ? 1 : 0);
}

void t_ScoreMenu::SelectContinue() { SetChoice(CHOOSE_CONTINUE); }
void t_ScoreMenu::SelectExit() { SetChoice(CHOOSE_EXIT); }
void t_ScoreMenu::ToggleChoice() { SetChoice(m_nChoose == CHOOSE_EXIT ? CHOOSE_CONTINUE : CHOOSE_EXIT); }

void t_ScoreMenu::SetMoney(int row, const char* digits, BOOL negative) {
    if (row >= 0 && row < 4 && !m_pMoneys[row].empty()) m_pMoneys[row]->ChangeText(SheetMoney(digits, negative).c_str());
}

// Adds the thousands separators and passes the text on; the sign comes from the flag in the other
// overload.
void t_ScoreMenu::SetMoney(int row, int amount, BOOL negative) { SetMoney(row, Thousands(amount).c_str(), negative); }

void t_ScoreMenu::SetName(int row, const char* text) {
    if (row >= 0 && row < 4 && !m_pNames[row].empty()) m_pNames[row]->ChangeText(text ? text : "");
}

void t_ScoreMenu::SetInfo(const char* text) {
    if (!m_pInfo.empty()) m_pInfo->ChangeText(text ? text : "");
}

void t_ScoreMenu::SetResult(const char* text) {
    if (!m_pResult.empty()) m_pResult->ChangeText(text ? text : "");
}

// Needs both the tip picture and the label for the seat; each refusal of an argument is traced
// with its reason. An empty text is refused too, so it cannot be used to remove a tip.
void t_ScoreMenu::ShowScoreTip(int seat, const char* tips) {
    if (!tips) return TraceLog(0, "(ShowScoreTip) tips == NULL");
    if (!*tips) return TraceLog(0, "(ShowScoreTip) strlen(tips) == 0");
    if (seat < 0 || seat >= LIMIT_GAMER) return TraceLog(0, "(ShowScoreTip) seat < 0 || seat >= LIMIT_GAMER");
    if (size_t(seat) >= m_vScoreTip.size()) return TraceLog(0, "(ShowScoreTip) seat >= m_vScoreTip.size()");
    if (size_t(seat) >= m_vScoreTipLabel.size()) return TraceLog(0, "(ShowScoreTip) seat >= m_vScoreTipLabel.size()");
    // With tips switched off, nothing is remembered either: switching them on later does not bring
    // this tip back.
    if (!m_fScoreTipActive) return;
    // The flag lets ToggleTips and ShowSheet find this tip again.
    m_fShowScoreTip[seat] = TRUE;
    m_vScoreTipLabel[size_t(seat)]->ChangeText(tips);
    m_vScoreTipLabel[size_t(seat)]->Active();
    m_vScoreTip[size_t(seat)]->Active();
}

// Flips only tips flagged by ShowScoreTip. The flags stay set while a tip is toggled off, so the
// next call can bring it back.
void t_ScoreMenu::ToggleTips() {
    if (!m_bShown || !m_fScoreTipActive) return;
    for (int s = 0; s < LIMIT_GAMER; ++s) {
        if (!m_fShowScoreTip[s]) continue;
        if (size_t(s) < m_vScoreTip.size()) {
            GLImage* tip = m_vScoreTip[size_t(s)].get();
            tip->IsActive() ? tip->DeActive() : tip->Active();
        }
        if (size_t(s) < m_vScoreTipLabel.size()) {
            GLLabel* label = m_vScoreTipLabel[size_t(s)].get();
            label->IsActive() ? label->DeActive() : label->Active();
        }
    }
}

void t_ScoreMenu::PageUp() {
    int first = m_RowList.GetFirst() - kRows;
    // Stops at row 0 when less than a full page lies above.
    m_RowList.ScrollTo(first < 0 ? 0 : first);
    ShowRows();
}

// The last page is kept full where possible. If a page had 10 rows and the list 25, going down
// from row 10 would aim at 20 and stop at 15.
void t_ScoreMenu::PageDown() {
    int first = m_RowList.GetFirst() + kRows;
    int last = m_RowList.GetCount() - kRows;
    if (first > last) first = last;
    // With fewer rows than a page, last is negative, and the list stays at row 0.
    m_RowList.ScrollTo(first < 0 ? 0 : first);
    ShowRows();
}

// Empties the list only; the digit controls keep their numbers until ShowRows runs.
void t_ScoreMenu::ClearRows() { m_RowList.RemoveLast(m_RowList.GetCount()); }

// Raises the background first and the tips and their labels last, so the labels lie over the tip
// pictures and both over the sheet.
void t_ScoreMenu::BringToTop() {
    ToTop(m_pScreen, m_pBack);
    for (auto& c : m_pChooses) ToTop(m_pScreen, c);
    ToTop(m_pScreen, m_pFinish);
    ToTop(m_pScreen, m_pPageUp);
    ToTop(m_pScreen, m_pPageDown);
    for (int i = 0; i < 4; ++i) {
        ToTop(m_pScreen, m_pNames[i]);
        ToTop(m_pScreen, m_pMoneys[i]);
    }
    ToTop(m_pScreen, m_pInfo);
    ToTop(m_pScreen, m_pResult);
    ToTop(m_pScreen, m_pTime);
    for (auto& row : m_pNumbers)
        for (auto& d : row) ToTop(m_pScreen, d);
    for (auto& t : m_vScoreTip) ToTop(m_pScreen, t.get());
    for (auto& t : m_vScoreTipLabel) ToTop(m_pScreen, t.get());
}

void t_ScoreMenu::ShowSheet() {
    panels::Show(m_pBack);
    // The choice boxes start hidden even when the rest of the sheet appears.
    for (auto& c : m_pChooses) panels::Hide(c);
    panels::Show(m_pFinish);
    panels::Show(m_pPageUp);
    panels::Show(m_pPageDown);
    for (int i = 0; i < 4; ++i) {
        panels::Show(m_pNames[i]);
        panels::Show(m_pMoneys[i]);
    }
    panels::Show(m_pInfo);
    panels::Show(m_pResult);
    panels::Show(m_pTime);
    // Digits are activated through their controls, not sprite by sprite as in Hide. ShowRows is
    // what blanks the controls without a count.
    for (auto& c : m_pNumericCtrls)
        if (!c.empty()) c->Active();
    m_RowList.ShowPage();
    // Brings back tips that were given before the sheet was shown.
    if (m_fScoreTipActive)
        for (int s = 0; s < LIMIT_GAMER; ++s)
            if (m_fShowScoreTip[s] && size_t(s) < m_vScoreTip.size() && size_t(s) < m_vScoreTipLabel.size()) {
                m_vScoreTip[size_t(s)]->Active();
                m_vScoreTipLabel[size_t(s)]->Active();
            }
    m_bShown = 1;
}

// Appends a caption cut from the pool picture and its count. TRUE also covers a row that was
// dropped; FALSE means that the caption could not be allocated.
BOOL t_ScoreMenu::AddRow(const RECT& rc, int poolRow, int count) {
    const int h = m_rcRow.bottom - m_rcRow.top;
    GLImage* pool = m_pPool.get();
    // The whole strip must lie inside the pool. With h = 20 and a pool 100 high, row 4 ends at 100
    // and fits, while row 5 would end at 120 and is dropped. The product is formed in 64 bits.
    if (!pool || h <= 0 || poolRow < 0 || (long long)(poolRow + 1) * h > pool->GetHeight()) {
        PanelLog("score row of pool row %d dropped: no caption there", poolRow);
        return TRUE;
    }
    // A full list drops further rows quietly and still reports success.
    if (m_RowList.GetCount() >= 80) return TRUE;
    GLImage* clip = new (std::nothrow) GLImage(GLBaseID(0), m_pScreen, rc, pool, 0, poolRow * h, FALSE);
    if (!clip) return FALSE;
    int* data = new int(count);
    // A nonzero result means that the list did not take the pair, so both are freed here; after a
    // 0 they must not be deleted by this method.
    if (m_RowList.Add(clip, data) != 0) {
        delete clip;
        delete data;
    }
    return TRUE;
}
