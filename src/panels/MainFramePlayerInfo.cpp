// What the frame knows of the people at the table, from the server's player messages, and
// which seat status panel shows whom.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "panels/PanelLog.h"
#include "panels/PanelText.h"

namespace {

// Keeps the maps keyed by user id, the head counts and the seat panels in step with the server's
// player messages. PlayerList and PlayerJoin enter people and request their data, UserRecord and
// UserMedal store the answers and mark them received, and PlayerLeave takes people out again. The
// type is 0 for gamers, 1 for watchers and 2 for computers, and it is also the index into
// m_nPlayerCount. On the chief's side, an arriving gamer record can complete the table through
// CountReadyGamers.
const COLORREF kWhite = 0xFFFFFF;
const char* const kSystem = "系統公告";

bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

}  // namespace

// Indexing creates missing entries, so this serves new and returning people alike. PlayerLeave
// does not erase the medal, mute, tone and voice bank entries; the reset here keeps old values
// from carrying over.
void CMainFrame::ResetPerson(const char* uid) {
    m_mapRecord[uid].Reset();
    m_mapMedal[uid].Reset();
    m_mapMute[uid] = PanelsIsBlocked(uid) ? 1 : 0;
    m_mapTone[uid] = 0;
    m_mapVoiceBank[uid] = 0;
}

// Two passes are needed so that a panel already showing the person wins over a free one: with
// position 1 free and the person at 3, the answer is 3. The own user is always 0. A null id, or no
// match and no free panel, gives -1.
int CMainFrame::StatusPos(const char* uid) {
    if (!uid) return -1;
    if (Same(uid, PanelsSelfName())) return 0;
    for (int pos = 1; pos < 4; ++pos) {
        TraceLog(0, "(StatusPos: find occupied m_StatusMenu[%d].m_UID == %s ? %s)", pos, m_StatusMenu[pos].m_UID.GetString(), uid);
        if (m_StatusMenu[pos].IsUID(uid)) return pos;
    }
    for (int pos = 1; pos < 4; ++pos) {
        TraceLog(0, "(StatusPos: find not qoocpied m_StatusMenu[%d].m_UID == %s ? %s)", pos, m_StatusMenu[pos].m_UID.GetString(), uid);
        if (!m_StatusMenu[pos].IsUID(nullptr)) return pos;
    }
    return -1;
}

// Marks record and medals as received without asking the server. It is used for computers, for
// whom no query is sent.
void CMainFrame::RegisterPlayer(const char* uid) {
    if (!uid) return;
    m_mapRecord[uid].received = 1;
    m_mapMedal[uid].received.Set();
}

void CMainFrame::QueryPlayer(const char* uid) {
    if (!uid) return;
    std::string text = std::to_string(114) + " " + uid;
    PanelsSendText(text.c_str());
    AddLogText(text.c_str());
    // Builds "112 uid 32 1 2 ... 32": the count comes first, then that many numbers.
    text = std::to_string(112) + " " + uid + " 32";
    for (int n = 1; n <= 32; ++n) text += " " + std::to_string(n);
    PanelsSendText(text.c_str());
    AddLogText(text.c_str());
}

void CMainFrame::PlayerList(int gamers, int watchers, int computers, const char* const* pairs, int nFields) {
    m_nPlayerCount[0] = gamers;
    m_nPlayerCount[1] = watchers;
    m_nPlayerCount[2] = computers;
    const int total = gamers + watchers + computers;
    if (total <= 0 || !pairs) return;
    // Each person takes two fields, id and nickname, so 5 people need 10. The parts are tested
    // singly because a negative one can hide in a positive total, as in 5, -1, 0.
    if (gamers < 0 || watchers < 0 || computers < 0 || 2 * total > nFields) {
        panels::PanelLog("player list of %d people in %d fields dropped", total, nFields);
        return;
    }
    for (int i = 0; i < total; ++i) {
        const char* uid = pairs[2 * i];
        const char* nickname = pairs[2 * i + 1];
        if (!uid || !nickname) return;
        m_mapNickname[uid] = nickname;
        ResetPerson(uid);
        // The list is ordered gamers, watchers, computers. With 3 gamers and 1 watcher, index 3 is
        // the watcher and computers start at 4.
        if (i < gamers) {
            m_mapPlayerType[uid] = 0;
            const int pos = StatusPos(uid);
            FillStatus(pos, uid);
            StatusOpenExtend(pos);
            QueryPlayer(uid);
        } else if (i < gamers + watchers) {
            m_mapPlayerType[uid] = 1;
            QueryPlayer(uid);
        } else {
            m_mapPlayerType[uid] = 2;
            RegisterPlayer(uid);
            const int pos = StatusPos(uid);
            FillStatus(pos, uid);
            StatusOpenExtend(pos);
        }
    }
}

void CMainFrame::PlayerJoin(const char* uid, const char* nickname, int type) {
    if (!uid || !nickname) return;
    // The own user's join changes no map and no count here; only the announcement below is made.
    if (!Same(uid, PanelsOwnUid())) {
        m_mapNickname[uid] = nickname;
        m_mapPlayerType[uid] = type;
        if (type >= 0 && type <= 2) ++m_nPlayerCount[type];
        ResetPerson(uid);
        if (type == 0 || type == 1) QueryPlayer(uid);
        if (type == 2) RegisterPlayer(uid);
        if (type == 0 || type == 2) {
            const int pos = StatusPos(uid);
            FillStatus(pos, uid);
            StatusOpenExtend(pos);
        }
        // Rows are added live only while the panel is open. Gamers who came earlier are entered by
        // FillJoinMenuWithGamers when it opens.
        if (Same(PanelsOwnUid(), PanelsChiefUid()) && PanelsTableType() == 1 && m_JoinMenu.m_bShown)
            m_JoinMenu.AddRequest(uid, nickname);
    }
    if (m_fLimitOut.IsClear()) {
        // A type already in the map wins over the argument. count is asked first because indexing
        // alone would insert an entry.
        const int joinedType = m_mapPlayerType.count(uid) ? m_mapPlayerType[uid] : type;
        std::string line = std::string("[") + kSystem + "]: " + nickname + " 加入" + (joinedType == 1 ? "觀局" : "") + "。";
        AddMessageLine(line.c_str(), kWhite);
    }
}

void CMainFrame::PlayerLeave(const char* uid, int replaced) {
    if (!uid) return;
    auto named = m_mapNickname.find(uid);
    // An unknown id ends here, so a repeated message after a full removal cannot lower the counts
    // twice.
    if (named == m_mapNickname.end()) return;
    if (m_fLimitOut.IsClear()) {
        std::string line = std::string("[") + kSystem + "]: " + named->second.GetString() + " 離開。";
        AddMessageLine(line.c_str(), kWhite);
    }
    const int type = m_mapPlayerType[uid];
    if (type >= 0 && type <= 2) --m_nPlayerCount[type];
    bool downShowed = false;
    if (type != 1) {
        m_fSeatsListed.Clear();
        if (Same(PanelsOwnUid(), PanelsChiefUid())) m_JoinMenu.ClearRow(m_JoinMenu.FindRow(uid));
        // Must be read before the loop below clears the panel, because the watcher branch further
        // down depends on it.
        downShowed = m_StatusMenu[0].IsUID(uid) != 0;
        for (int pos = 0; pos < 4; ++pos) {
            if (!m_StatusMenu[pos].IsUID(uid)) continue;
            // A replaced player keeps the seat and the nickname; only the face changes. The person
            // then becomes type 2, so a gamer moves from count 0 to count 2.
            if (replaced) {
                m_StatusMenu[pos].SetFace(-1, 0);
            } else {
                m_StatusMenu[pos].ClearUID();
                StatusToggle(pos);
            }
        }
        if (replaced) {
            m_mapRecord[uid].values[t_UserRecord::CHARACTER] = -1;
            ++m_nPlayerCount[2];
            m_mapPlayerType[uid] = 2;
        }
    }
    if (!replaced) {
        const std::string chief = PanelsChiefUid();
        if (chief == uid && PanelsPlayerType() == 1) PanelsSetRefillOwner(true);
        m_mapNickname.erase(uid);
        m_mapPlayerType.erase(uid);
        m_mapRecord.erase(uid);
        // For a watcher whose bottom panel has just emptied, the chief moves down there. The old
        // panel is cleared first so that the chief is not shown twice. If the chief is the one who
        // left, the name is already erased and the count is 0.
        if (type != 1 && downShowed && PanelsPlayerType() == 1 && m_mapNickname.count(chief.c_str())) {
            for (int pos = 0; pos < 4; ++pos)
                if (m_StatusMenu[pos].IsUID(chief.c_str())) {
                    m_StatusMenu[pos].ClearUID();
                    StatusToggle(pos);
                }
            FillStatus(0, chief.c_str());
            StatusOpenExtend(0);
        }
    }
    if (Same(uid, PanelsOwnUid())) PanelsSendText((std::to_string(118) + " why ?").c_str());
}

void CMainFrame::CountReadyGamers() {
    int count = 0;
    for (const auto& person : m_mapNickname) {
        if (person.first.IsEmpty()) continue;
        auto record = m_mapRecord.find(person.first);
        auto type = m_mapPlayerType.find(person.first);
        // A gamer counts only once the record has arrived, and computers do not count, so four
        // human gamers are needed.
        if (record != m_mapRecord.end() && record->second.received && type != m_mapPlayerType.end() && type->second == 0)
            ++count;
    }
    if (count != 4) return;
    // At a table of type 1 the owner must also have accepted everyone.
    if (PanelsTableType() == 1 && !m_JoinMenu.AllAccepted()) return;
    TraceLog(0, "(CountReadyGamers) send CS_READY");
    PanelsSendText("108");
}

void CMainFrame::UserRecord(const char* uid, int result, int count, const char* const* pairs, int nFields) {
    if (!uid || result != 0) return;
    // Every item is a key and a value, so 12 fields hold at most 6 items; a claimed count of 10 is
    // cut to 6.
    if (count < 0 || count > nFields / 2) {
        panels::PanelLog("record of %s: %d items in %d fields, %d kept", uid, count, nFields, count < 0 ? 0 : nFields / 2);
        count = count < 0 ? 0 : nFields / 2;
    }
    t_UserRecord& record = m_mapRecord[uid];
    std::string blockName;
    for (int i = 0; pairs && i < count; ++i) {
        const char* keyText = pairs[2 * i];
        const char* value = pairs[2 * i + 1];
        if (!keyText || !value) break;
        const int key = std::atoi(keyText);
        if (key == t_UserRecord::TITLE) {
            // One byte is held back for the terminating zero, which the copy below includes
            // through size() + 1.
            std::string kept = panels::CutBig5(value, t_UserRecord::kTextSize - 1);
            std::memcpy(record.text, kept.c_str(), kept.size() + 1);
        } else if (key >= 0 && key < t_UserRecord::kKeys) {
            record.values[key] = std::atoi(value);
            // Kept as text as well, because the block list is searched by name and not by number.
            if (key == t_UserRecord::BLOCK_NAME) blockName = value;
        } else {
            panels::PanelLog("record key %d of %s dropped", key, uid);
        }
    }
    // The chief turns away a blocked person with request 111. Returning before received is set
    // keeps that person out of CountReadyGamers.
    if (Same(PanelsOwnUid(), PanelsChiefUid()) && !blockName.empty() && PanelsIsBlocked(blockName.c_str())) {
        PanelsSendText((std::to_string(111) + " " + uid).c_str());
        return;
    }
    int* v = record.values;
    v[t_UserRecord::CHARACTER] = t_UserRecord::CheckedCharacter(v[t_UserRecord::CHARACTER]);
    // The character has to be checked first, since the face may be derived from it. A face of -7
    // with character 3 becomes 300, while -20 is a multiple of 10 and stays.
    if (v[t_UserRecord::FACE] < 0 && v[t_UserRecord::FACE] % 10 != 0)
        v[t_UserRecord::FACE] = v[t_UserRecord::CHARACTER] * 100;
    record.received = 1;
    const int played = v[t_UserRecord::PLAYED];
    // Both limits are exclusive: with exactly 20 games played nobody is marked, whatever the rate.
    m_mapMedal[uid].SetMarked(played > 20 && panels::DisconnectRate(played, v[t_UserRecord::DISCONNECTS]) > 15);
    const int bank = IsSlotFlagSet(v[t_UserRecord::CHARACTER]) ? 1 : 0;
    m_mapVoiceBank[uid] = bank;
    if (Same(uid, PanelsOwnUid())) m_PhraseMenu.m_nBank = bank;
    auto type = m_mapPlayerType.find(uid);
    if (type == m_mapPlayerType.end() || type->second != 0) return;
    // The seat is looked up only while the seat list is valid; PlayerLeave clears this flag when
    // anyone but a watcher leaves.
    if (m_fSeatsListed.IsSet()) m_PhraseMenu.SetSeatBank(PanelsFindSeat(uid), bank);
    FillStatus(StatusPos(uid), uid);
    // Works only because received was set above; otherwise the person just handled would be
    // missing from the count.
    if (Same(PanelsOwnUid(), PanelsChiefUid())) CountReadyGamers();
}

void CMainFrame::UserMedal(const char* uid, int result, int count, const char* const* ids, int nFields) {
    if (!uid || result != 0) return;
    // Medals take one field each, so the limit is nFields itself and not half of it.
    if (count < 0 || count > nFields) {
        panels::PanelLog("medals of %s: %d ids in %d fields, %d kept", uid, count, nFields, count < 0 ? 0 : nFields);
        count = count < 0 ? 0 : nFields;
    }
    std::vector<int> listed;
    // A null id ends the list early, and the ids read before it are kept.
    for (int k = 0; ids && k < count && ids[k]; ++k) listed.push_back(std::atoi(ids[k]));
    t_UserMedal& medals = m_mapMedal[uid];
    medals.SetListed(std::move(listed));
    medals.received.Set();
}
