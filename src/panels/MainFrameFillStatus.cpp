// A seat status panel filled from a person's record: title, name, money, face, medals, seat
// icons, guild emblem and trophy; the table information board's texts; the seat assignment.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/TraceLog.h"
#include "cdx/CDXSurface.h"
#include "frame/CMainFrame.h"
#include "panels/PanelLog.h"
#include "panels/PanelPictures.h"
#include "panels/PanelText.h"
#include "resource_library/CQorRes.h"

namespace {

// Ties a field of the person's record to the picture and tooltip shown when that field equals the
// person's guild.
struct Trophy {
    int key;
    const char* file;
    const char* tooltip;
};

// Searched from the top and the first match wins, so the order decides which trophy a guild named
// in two fields gets.
const Trophy kTrophies[] = {
    {t_UserRecord::FIRST_GUILD, "resource\\first.bmp", "冠軍獎杯"},
    {t_UserRecord::SECOND_GUILD, "resource\\second.bmp", "亞軍獎杯"},
    {t_UserRecord::THIRD_GUILD, "resource\\third.bmp", "季軍獎杯"},
    {t_UserRecord::LAST_GUILD, "resource\\last.bmp", "落難英雄杯"},
};

}  // namespace

void CMainFrame::ShowStatusGuild(int pos, const t_UserRecord& r) {
    t_StatusMenu& panel = m_StatusMenu[pos];
    const int guild = r.Get(t_UserRecord::GUILD);
    // Guild 0 means none. Both pictures are released so that those of the person shown before do
    // not stay.
    if (guild == 0) {
        panel.ReleaseEmblem();
        panel.ReleasePrize();
        return;
    }
    CQorRes res;
    // Emblem pictures are numbered from 10000, so guild 12 asks for 10012, while the name below is
    // looked up by the plain number. The bitmap is freed on each way out.
    std::unique_ptr<platform::Bitmap> bmp(res.GetResBmp(CQorRes::GUILD, guild + 10000, 0));
    GLImage* emblem = new (std::nothrow) GLImage(GLBaseID(0), m_pScreen.get(), RECT{89, 77, 113, 105}, FALSE);
    if (!emblem) {
        PanelFailure("Failed to create GLImage emblem");
        return;
    }
    // Filled with the colour key first, so the parts that a small or absent bitmap leaves
    // uncovered stay transparent.
    if (emblem->GetSurface()) emblem->GetSurface()->Fill(m_pScreen->GetColorKey());
    if (bmp) {
        // 24 by 28 is the size of the emblem's rectangle. Source and target are the same area, so
        // a larger bitmap is cropped and not scaled.
        RECT whole{0, 0, std::min(bmp->width, 24), std::min(bmp->height, 28)};
        panels::StretchOnto(emblem, *bmp, &whole, &whole);
    }
    char name[17] = "";
    res.GetResName(CQorRes::GUILD, guild, 0, name, sizeof name);
    // Ends the text even if the name filled the whole buffer.
    name[sizeof name - 1] = '\0';
    panel.SetEmblem(emblem, name);
    for (const Trophy& t : kTrophies) {
        if (r.Get(t.key) != guild) continue;
        GLImage* prize = new (std::nothrow) GLImage(GLBaseID(0), m_pScreen.get(), RECT{113, 77, 137, 105},
                                                    m_pResGuild.get(), t.file, FALSE);
        if (!prize) {
            PanelFailure("Failed to create GLImage prize");
            return;
        }
        panel.SetPrize(prize, t.tooltip);
        return;
    }
    // Reached only when no field names this guild; a trophy left from an earlier fill is removed.
    panel.ReleasePrize();
}

void CMainFrame::FillStatus(int pos, const char* uid) {
    if (pos < 0 || pos > 3 || !uid) {
        TraceLog(0, "(FillStatus: pos == %d %s)", pos, uid ? uid : "");
        // Position -1 is traced but not logged as dropped, unlike other bad positions.
        if (pos != -1) panels::PanelLog("status panel %d for %s dropped", pos, uid ? uid : "");
        return;
    }
    t_StatusMenu& panel = m_StatusMenu[pos];
    // The lookup adds a default record for an unknown uid, so the panel gets default values and
    // does not keep the last person's.
    const t_UserRecord& r = m_mapRecord[uid];
    panel.SetUID(uid);
    if (!panel.m_pTitle.empty())
        panel.m_pTitle->ChangeText(
            panels::RecordTitle(r.text, r.Get(t_UserRecord::WIN_STREAK), r.Get(t_UserRecord::LOSE_STREAK)).c_str());
    panel.SetName(m_mapNickname[uid]);
    const int cash = r.Get(t_UserRecord::CASH);
    // With the CASH setting checked, the panel gets 0 and the tooltip the amount; unchecked, it is
    // the other way round.
    const bool cashView = m_SettingMenu.GetCheck(t_SettingMenu::CASH) != 0;
    panel.SetMoney(cashView ? 0 : cash, 0);
    panel.SetMoneyTooltip(cashView ? cash : 0);
    panel.SetFace(r.Get(t_UserRecord::CHARACTER), r.Get(t_UserRecord::FACE));

    const t_UserMedal& medals = m_mapMedal[uid];
    const int c = medals.count, p = panel.m_nMedalPage;
    if (c > 0) {
        // The medals on the page that starts at p, at most four: 6 medals with p at 4 give 2. A p
        // past the end gives 0 and a null pointer, so ids is not indexed out of range.
        const int n = std::max(0, std::min(4, c - p));
        panel.ShowMedals(n, n > 0 ? &medals.ids[size_t(p)] : nullptr);
        // The order matters: for a p past the end both tests hold, and the second must win to hide
        // the button.
        if (p != c - n) panel.m_bNextHidden = 0;
        if (c - p < 4) panel.m_bNextHidden = 1;
    } else {
        panel.m_bPrevHidden = panel.m_bNextHidden = 1;
        panel.ClearMedals();
    }
    // Only an extended panel that is not changing has its buttons switched now; otherwise just the
    // flags are kept.
    if (panel.m_nStatus == t_StatusMenu::STATUS_EXTEND && !panel.ChangeShowing()) {
        if (panel.m_bPrevHidden) panels::Hide(panel.m_pPrev); else panels::Show(panel.m_pPrev);
        if (panel.m_bNextHidden) panels::Hide(panel.m_pNext); else panels::Show(panel.m_pNext);
    }
    panel.SetChief(std::strcmp(uid, PanelsChiefUid()) == 0);

    // Until AssignSeat has set m_fSeatsListed no seat is looked up, and the dealer and wind marks
    // are cleared.
    const int seat = m_fSeatsListed.IsSet() ? PanelsFindSeat(uid) : -1;
    if (seat < 0) {
        panel.SetZhuang(FALSE, 0);
        panel.ResetFeng();
    } else {
        const int dealer = m_Rule.GetDealer();
        // Counts seats from the dealer. A C++ remainder keeps the sign, so 4 is added: seat 0 with
        // dealer 3 gives -3, then 1.
        const int wind = ((seat - dealer) % 4 + 4) % 4;
        panel.SetFeng(wind);
        TraceLog(0, "(FillStatus: UID %s(%d) Feng:%d)", uid, seat, wind);
        if (seat == dealer)
            panel.SetZhuang(TRUE, m_Rule.GetDealerRepeat());
        else
            panel.SetZhuang(FALSE, 0);
    }
    ShowStatusGuild(pos, r);
}

// The location is split at two marker characters: the area stands before the first and the hall
// between them, so "甲區乙廳3" shows as "< 甲 - 乙 >". Without the first marker the whole text is the
// area and the hall stays empty.
void CMainFrame::ServerInfo() {
    std::string name, location;
    int v[7];  // Type, Di, Tai, Cycle, Rate, Time, View
    PanelsTableTexts(&name, &location, v);
    // Searched on character boundaries: a second byte may look like the first of another.
    const platform::CString place(panels::CutBig5(location.c_str(), 31));
    platform::CString area = place, hall;
    const int zone = place.Find("區");
    if (zone >= 0) {
        area = place.Left(zone);
        // The marker takes more than one byte, so its length is measured to find where the hall
        // begins.
        hall = platform::CString(panels::CutBig5(place.Mid(zone + int(std::strlen("區"))).GetString(), 16));
        const int room = hall.Find("廳");
        if (room >= 0) hall = hall.Left(room);
    }
    if (!m_InfoMenu.m_pRoom.empty())
        m_InfoMenu.m_pRoom->ChangeText(("< " + area.str() + " - " + hall.str() + " >").c_str());
    // In the order of m_pInfos, as one index serves both below.
    const std::string lines[7] = {
        panels::Format("型態：%s", v[0] == 0 ? "公開局" : "私人局"),
        "局名：" + name,
        panels::Format("番數：%d 至 %d 番", v[1], v[2]),
        panels::Format("圈數： %d %s", v[3], "圈"),
        panels::Format("倍數：%d", v[4]),
        panels::Format("出手時間： %d 秒", v[5]),
        panels::Format("觀局設定：%s", v[6] == 1 ? "可觀局" : "不可觀局"),
    };
    for (int i = 0; i < 7; ++i) {
        if (i == 2) {
            // The rule object gets its limits here even when the board has no text object for this
            // line.
            m_Rule.SetFAN(v[1], v[2]);
            TraceLog(0, "[CMainFrame::ServerInfo] set m_Rule.SetFAN(%d, %d)", v[1], v[2]);
        }
        if (!m_InfoMenu.m_pInfos[i].empty()) m_InfoMenu.m_pInfos[i]->ChangeText(lines[i].c_str());
    }
}

void CMainFrame::AssignSeat() {
    // Dice 3, 4 and 3 make 10, and (10 - 1) % 4 is 1. Adding 4 keeps the result in 0 to 3 even for
    // a sum of 0.
    int r = ((PanelsDice(0) + PanelsDice(1) + PanelsDice(2) - 1) % 4 + 4) % 4;
    // Swapping 1 and 3 turns r into (4 - r) % 4, so the offset is counted the other way round the
    // table.
    if (r == 1)
        r = 3;
    else if (r == 3)
        r = 1;
    platform::CString windList[4];
    for (int i = 0; i < 4; ++i) {
        const char* uid = PanelsSeatUid(i);
        auto bank = m_mapVoiceBank.find(uid);
        m_PhraseMenu.SetSeatBank(i, bank == m_mapVoiceBank.end() ? 0 : bank->second);
        // Seat r comes first and the others follow in seat order: with r at 3, seats 3, 0, 1, 2
        // fill places 0 to 3.
        windList[(i - r + 4) % 4] = uid;
    }
    TraceLog(0, "(AssignSeat: %s %s %s %s - %s %s %s %s)", PanelsSeatUid(0), PanelsSeatUid(1), PanelsSeatUid(2),
             PanelsSeatUid(3), windList[0].GetString(), windList[1].GetString(), windList[2].GetString(),
             windList[3].GetString());
    PanelsSetWindList(windList);
    // Set after the wind list is handed over; from here on FillStatus looks up seats and shows
    // winds.
    m_fSeatsListed.Set();
    m_fSeatAnime.Set();
    // The seat draw starts from a full wall (a watcher's list was never emptied: no doubling).
    m_Rule.GetWall().assign(136, 0);
}
