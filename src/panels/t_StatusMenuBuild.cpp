// Construction of a seat status panel: fixed rectangles and bitmaps, one panel per start-up
// step, every widget hidden but the closed plate.
#include <cstring>

#include "panels/t_StatusMenu.h"

using namespace panels;

namespace {

// One row of seat geometry. rc, tokenX and tokenY are screen coordinates, while tinyName and
// tinyIcons count from the panel's own corner. In the first row the token point 228, 493 lies
// inside the rectangle 0, 487 to 268, 595, but the name point 9, 78 only fits once the corner is
// added.
struct Seat {
    RECT rc;
    const char* tiny;
    POINT tinyName, tinyIcons;
    int tokenX, tokenY;
};

// Indexed by pos, so the rows must keep the same order as kPanelNames, kPrevK and kNextK. Each
// rectangle is 268 by 108, the size the fixed widget offsets below are laid out for.
const Seat kSeats[4] = {
    {{0, 487, 268, 595}, "resource\\statustd.bmp", {9, 78}, {155, 77}, 228, 493},
    {{532, 6, 800, 114}, "resource\\statust.bmp", {9, 22}, {155, 21}, 766, 12},
    {{266, 6, 534, 114}, "resource\\statust.bmp", {9, 22}, {155, 21}, 497, 12},
    {{0, 6, 268, 114}, "resource\\statust.bmp", {9, 22}, {155, 21}, 230, 12},
};

// The texts that do not follow the rule, used as they are.
struct Misspelt {
    int pos;
    const char* member;
    const char* text;
};
// Looked up by the pair of pos and member. The member text must equal the one passed to Failed, or
// the composed message is used instead.
const Misspelt kMisspelt[] = {
    {0, "m_pClose", "Failed to cerate GLImage m_StatusMenu[SEAT_DOWN].m_pClose"},
    {0, "m_pTiny", "Failed to cerate GLImage m_StatusMenu[SEAT_DOWN].m_pTiny"},
    {0, "m_pTitle", "Failed to cerate GLLabel m_StatusMenu[SEAT_DOWN].m_pTitle"},
    {0, "m_pMoney", "Failed to cerate GLLabel m_StatusMenu[SEAT_DOWN].m_pMoney"},
    {1, "m_pFace", "Faield to create GLImage m_StatusMenu[SEAT_RIGHT].m_pFace"},
    {2, "m_pFlash", "Failed to cerate GLSprite m_StatusMenu[SEAT_TOP].m_pFlash"},
};

// The table is searched first and the message is composed only when no row matches, for example
// "Failed to create GLImage m_StatusMenu[", the panel name, then "].m_pClose". pos indexes
// kPanelNames unchecked, so callers must already have it in 0 to 3.
BuildStatus Failed(const char* cls, int pos, const char* member) {
    for (const Misspelt& m : kMisspelt)
        if (m.pos == pos && std::strcmp(m.member, member) == 0) return BuildStatus::Fail(m.text);
    return BuildStatus::Fail(std::string("Failed to create ") + cls + " m_StatusMenu[" + t_StatusMenu::kPanelNames[pos] +
                             "]." + member);
}

// Returned where an object exists but its own Create did not give 1. An object that could not be
// made goes through Failed and names its member.
const BuildStatus kNoPicture = BuildStatus::Fail("載入圖檔失敗。");
const int kPanelK = GLBaseID(8);
const int kNoK = GLBaseID(0);

}  // namespace

// Reports its two failures differently: running out of memory throws, a label that cannot be
// created returns a failed status. The screen is stored first because ClearMedals later asks it
// for the colour key.
BuildStatus t_StatusMenu::CreateTokenRate(GLScreen* screen) {
    m_pScreen = screen;
    // The nothrow form yields null instead of throwing std::bad_alloc, which is what lets the next
    // line raise the program's own exception.
    m_pTokenRate.Assign(new (std::nothrow) GLLabel());
    if (m_pTokenRate.empty()) throw GLTextException("Memory allocate fail!");
    if (m_pTokenRate->Create(GLBaseID(67), screen, 0, 0, 24, 23, "", 0xFFFFFF, 7, 16, "Arial", FALSE) != 1)
        return BuildStatus::Fail("Token rate label create fail!");
    return BuildStatus::Done();
}

BuildStatus t_StatusMenu::Create(const BuildContext& ctx, int pos) {
    // The one range check for pos. The steps below use it as an index into kSeats, kPanelNames,
    // kPrevK and kNextK without looking again.
    if (pos < 0 || pos > 3) return BuildStatus::Fail("Failed to create t_StatusMenu");
    // Each step runs only if the one before succeeded, and the first failure is what the caller
    // gets. The order matters: CreateWidgets sets m_rcOrigin, from which the overlay and medal
    // steps compute their positions.
    BuildStatus s = CreateTokenRate(ctx.screen);
    if (s) s = CreateWidgets(ctx, pos);
    if (s) s = CreateOverlays(ctx, pos);
    if (s) s = CreateMedalWidgets(ctx, pos);
    return s;
}

BuildStatus t_StatusMenu::CreateWidgets(const BuildContext& ctx, int pos) {
    const Seat& seat = kSeats[pos];
    GLScreen* sc = ctx.screen;
    GLResource* a = ctx.res01;
    const int x = seat.rc.left, y = seat.rc.top;
    // Turns offsets within the panel into screen coordinates. For pos 1, with its corner at 532,
    // 6, the pause rectangle 209, 27, 257, 76 becomes 741, 33, 789, 82.
    auto at = [&](int l, int t, int r, int b) { return RECT{x + l, y + t, x + r, y + b}; };
    if (!Make(m_pClose, kPanelK, sc, seat.rc, a, "resource\\statusc.bmp", TRUE)) return Failed("GLImage", pos, "m_pClose");
    if (!Make(m_pExtend, kPanelK, sc, seat.rc, a, "resource\\statuse.bmp", FALSE)) return Failed("GLImage", pos, "m_pExtend");
    if (!Make(m_pTiny, kPanelK, sc, seat.rc, a, seat.tiny, FALSE)) return Failed("GLImage", pos, "m_pTiny");
    if (!Make(m_pPause, kPanelK, sc, at(209, 27, 257, 76), a, "resource\\statusu.bmp", FALSE))
        return Failed("GLImage", pos, "m_pPause");
    // Unlike its neighbours this label is not placed through at: it gets only its size, 126 by 18,
    // at the screen corner. Its two places are kept as m_ptNameExtend and m_ptNameTiny.
    if (!Make(m_pName, kPanelK, sc, RECT{0, 0, 126, 18}, "", 0xFFFFFF, 7, 16, "Arial", FALSE))
        return Failed("GLLabel", pos, "m_pName");
    if (!Make(m_pTitle, kPanelK, sc, at(98, 9, 252, 27), "", 0xFFFFFF, 7, 16, "Arial", FALSE))
        return Failed("GLLabel", pos, "m_pTitle");
    if (!Make(m_pMoney, kPanelK, sc, at(98, 56, 252, 74), "", 0xFFFFFF, 7, 17, "Arial", FALSE))
        return Failed("GLLabel", pos, "m_pMoney");
    if (!Make(m_pGuild, kPanelK, sc, at(98, 80, 252, 98), "", 0xFFFFFF, 7, 16, "Arial", FALSE))
        return Failed("GLLabel", pos, "m_pGuild");
    if (!Make(m_pFlash, kPanelK, sc, at(0, 0, 76, 108), a, "resource\\statusl.bmp", 76, 108, 2, FALSE))
        return Failed("GLSprite", pos, "m_pFlash");
    if (!Make(m_pFace, kPanelK, sc, at(3, 4, 71, 80), FALSE)) return Failed("GLImage", pos, "m_pFace");
    // Has the same rectangle as m_pFace, so the two cover each other; SetFace passes both to
    // DrawFace.
    if (!Make(m_pFaceComputer, kPanelK, sc, at(3, 4, 71, 80), a, "resource\\face_computer.bmp", FALSE))
        return Failed("GLImage", pos, "m_pFaceComputer");
    // Icons are 20 wide but step by 17, so neighbours overlap by 3: they span 4 to 24, 21 to 41
    // and 38 to 58. The m_pZhuang label starts at 58, where the last one ends.
    for (int i = 0; i < 3; ++i)
        if (!Make(m_pIcons[i], kPanelK, sc, at(4 + 17 * i, 84, 24 + 17 * i, 104), a, "resource\\statusi.bmp", 20, 20, 10,
                  FALSE))
            return Failed("GLSprite", pos, "m_pIcons[i]");
    if (!Make(m_pZhuang, kPanelK, sc, at(58, 88, 78, 108), "", 0x4E281C, 6, 14, "Arial", FALSE))
        return Failed("GLLabel", pos, "m_pZhuang");
    // These four points are offsets from the panel corner, not screen coordinates. 4, 84 is also
    // where the first icon was just created.
    m_ptNameExtend = POINT{98, 33};
    m_ptNameTiny = seat.tinyName;
    m_ptIconsExtend = POINT{4, 84};
    m_ptIconsTiny = seat.tinyIcons;
    // Read by CreateOverlays and CreateMedalWidgets as their origin, so it must be set before they
    // run.
    m_rcOrigin = seat.rc;
    return BuildStatus::Done();
}

BuildStatus t_StatusMenu::CreateOverlays(const BuildContext& ctx, int pos) {
    GLScreen* sc = ctx.screen;
    const int x = m_rcOrigin.left, y = m_rcOrigin.top;
    auto at = [&](int l, int t, int r, int b) { return RECT{x + l, y + t, x + r, y + b}; };
    if (!Make(m_pBubble, kNoK, sc, at(76, 14, 232, 92), ctx.res01, "resource\\statusb.bmp", FALSE))
        return Failed("GLImage", pos, "m_pBubble");
    if (!Make(m_pPhrase, kNoK, sc, at(107, 24, 223, 84), "", 0x000000, 7, 16, "Courier New", FALSE))
        return Failed("GLLabel", pos, "m_pPhrase");
    RECT r = at(76, 5, 267, 104);
    // The three emotion widgets are made and created in separate steps, so that a failing Create
    // can return kNoPicture in place of a message naming the member.
    if (!Make(m_pEmotionBack)) return Failed("GLImage", pos, "m_pEmotionBack");
    if (m_pEmotionBack->Create(kNoK, sc, r.left, r.top, r.right, r.bottom, ctx.resEmotion,
                               "resource\\emoctrl_bubble.bmp", FALSE) != 1)
        return kNoPicture;
    // 78 wide and 77 high, matching the frame size handed to Create below; change the two
    // together.
    r = at(79, 5, 157, 82);
    if (!Make(m_pEmotionBubble)) return Failed("GLSprite", pos, "m_pEmotionBubble");
    if (m_pEmotionBubble->Create(kNoK, sc, r.left, r.top, r.right, r.bottom, ctx.resEmotion, "resource\\emoctrl.bmp",
                                 78, 77, 14, FALSE) != 1)
        return kNoPicture;
    r = at(154, 16, 252, 73);
    if (!Make(m_pEmotionString)) return Failed("GLLabel", pos, "m_pEmotionString");
    if (m_pEmotionString->Create(kNoK, sc, r.left, r.top, r.right, r.bottom, "", 0x000000, 7, 16, "Courier New",
                                 FALSE) != 1)
        return kNoPicture;
    return BuildStatus::Done();
}

BuildStatus t_StatusMenu::CreateMedalWidgets(const BuildContext& ctx, int pos) {
    GLScreen* sc = ctx.screen;
    const int x = m_rcOrigin.left, y = m_rcOrigin.top;
    // Four slots 24 apart fill the gap between the buttons exactly: they start at 149, 173, 197
    // and 221, and the last ends at 245. m_pPrev ends at 149 and m_pNext begins at 245.
    for (int i = 0; i < 4; ++i) m_ptMedals[i] = POINT{x + 149 + 24 * i, y + 77};
    if (!Make(m_pPrev, GLBaseID(kPrevK[pos]), sc, RECT{x + 137, y + 77, x + 149, y + 104}, ctx.res01,
              "resource\\prev.bmp", 12, 27, 3, FALSE))
        return Failed("GLButton", pos, "m_pPrev");
    if (!Make(m_pNext, GLBaseID(kNextK[pos]), sc, RECT{x + 245, y + 77, x + 257, y + 104}, ctx.res01,
              "resource\\next.bmp", 12, 27, 3, FALSE))
        return Failed("GLButton", pos, "m_pNext");
    for (int i = 0; i < 4; ++i) {
        // Every medal is created at the same rectangle, without the panel's corner, and MoveTo
        // then puts it in its slot. For pos 1 the third medal goes to 532 + 149 + 48 = 729 and 6 +
        // 77 = 83.
        if (!Make(m_pMedals[i], kNoK, sc, RECT{149, 77, 173, 104}, FALSE)) return Failed("GLImage", pos, "m_pMedals[i]");
        m_pMedals[i]->MoveTo(m_ptMedals[i].x, m_ptMedals[i].y);
    }
    // Copied without adding the corner, since the seat table holds these two as screen
    // coordinates.
    m_nTokenIconX = kSeats[pos].tokenX;
    m_nTokenIconY = kSeats[pos].tokenY;
    return BuildStatus::Done();
}
