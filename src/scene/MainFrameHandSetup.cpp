// Opening and closing a hand on screen: the seat winds and the wall's break, the own deal,
// the table cleared for the next hand, the end of a game, and a running hand restored.
#include <cstring>

#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "widgets/WidgetCodes.h"

namespace {

constexpr int kDealtFromWall = 53;  // 13 x 4 + the dealer's fourteenth

void FillWallList(std::vector<TileCode>& wall, int n) { wall.assign(size_t(n), 0); }

}  // namespace

void CMainFrame::MenFeng(int) {
    const int total = m_nDice[0] + m_nDice[1] + m_nDice[2];
    const int dealer = m_Rule.GetDealer();
    const int pos = ConvertPos(dealer);
    t_WallBreak check;
    if (!ComputeWallBreak(pos, total, m_Rule.IsNewCycle(), &check)) return SceneDrop("MenFeng", "dice or dealer out of range");
    m_Rule.SetMenFeng(dealer, total);
    m_BiPaiCtrl.Restore(pos, total, 0, t_BiPaiCtrl::TOTAL, m_Rule.IsNewCycle());
}

void CMainFrame::DealTile(int count, const int* tiles) {
    if (m_PlayerType == TEVOPlayer::VIEWER) return;  // a watcher holds no tiles of its own
    const int need = m_Rule.GetMySeat() == m_Rule.GetDealer() ? 14 : 13;
    if (!tiles || count != need) return SceneDrop("DealTile", "not the own deal's count");
    for (int i = 0; i < count; ++i)
        if (!IsKnownKind(tiles[i])) return SceneDrop("DealTile", "a tile without a face");
    if (!m_Rule.DealTile(tiles, count)) return SceneDrop("DealTile", "refused by the state of the hand");
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[SEAT_DOWN];
    for (int i = 0; i < count; ++i) {
        const int kind = KindOf(tiles[i]);
        // Freshly picked up: some faces upside down until the sort lays the hand again.
        const int view = (m_DealOrientation() & 1) ? 2 : 0;
        auto face = MakeFace(view, kind, GLBaseID(1));
        if (!face) {
            FailStep("Failed to create GLTileImage tips");
            return;
        }
        own.LowerTile(i);
        own.SetTile(std::move(face), i, kind, false);
    }
}

void CMainFrame::TableReset() {
    for (int p = 0; p < 4; ++p) {
        m_ShouPaiCtrl[p].Reset();
        m_HuaPaiCtrl[p].SetCount(0, true);
        m_MingPaiCtrl[p].Clear();
    }
    m_BiPaiCtrl.Hide();
    m_HePaiCtrl.SetCount(0, true);
    ClearActionFlags();
}

void CMainFrame::StartGame() {
    TableReset();
    for (t_Flag* f : {&m_fDeclare3, &m_fDeclare4, &m_fAutoPlay, &m_fPause, &m_fPauseUsed, &m_fHandLaid, &m_fHandOver})
        f->Clear();
    if (m_PlayerType == TEVOPlayer::GAMER) m_fViewer.Clear();
    // One placeholder per wall picture, so the wall list and the wall on screen agree.
    FillWallList(m_Rule.GetWall(), t_BiPaiCtrl::TOTAL);
}

void CMainFrame::NextGame() {
    if (m_BiPaiCtrl.GetCount() != 0)
        TraceLog(0, "(NextGame: m_BiPaiCtrl size(%d) error(m_Rule.m_Table.BiPai size(%d)).)", m_BiPaiCtrl.GetCount(),
                 int(m_Rule.GetWall().size()));
    if (m_Rule.NextGame()) m_fPauseUsed.Clear();
    m_fHandLaid.Clear();
    m_fPause.Clear();
    m_Rule.ResetTable();
    TableReset();
    for (t_Flag* f : {&m_fDeclare3, &m_fDeclare4, &m_fHandOver, &m_fGameEnded}) f->Clear();
    FillWallList(m_Rule.GetWall(), t_BiPaiCtrl::TOTAL);
}

void CMainFrame::RestartGame() {
    m_Rule.ResetTable();
    TableReset();
    for (t_Flag* f : {&m_fDeclare3, &m_fDeclare4, &m_fAutoPlay, &m_fPause, &m_fPauseUsed, &m_fHandLaid}) f->Clear();
    // The owner of a full table says it is ready again; computer players are seated players.
    const int seated = m_nPlayerCount[TEVOPlayer::GAMER] + m_nPlayerCount[TEVOPlayer::COMPUTER];
    if (seated == 4 && std::strcmp(m_szUserName, m_szChief) == 0) {
        TraceLog(0, "void CMainFrame::RestartGame() %s", "108");
        SendRequest("%d", TEVOProtocol::CS_READY);
    }
}

void CMainFrame::EndGame() {
    if (m_BiPaiCtrl.GetCount() != 0)
        TraceLog(0, "(EndGame: m_BiPaiCtrl size(%d) error(m_Rule.m_Table.BiPai size(%d)).)", m_BiPaiCtrl.GetCount(),
                 int(m_Rule.GetWall().size()));
    for (int p = 0; p < 4; ++p) {
        m_ShouPaiCtrl[p].HideAll();
        m_HuaPaiCtrl[p].SetCount(0, true);
        m_MingPaiCtrl[p].Clear();
    }
    m_BiPaiCtrl.Hide();
    m_HePaiCtrl.SetCount(0, true);
    m_ActionMenu.Hide();
    ClearActionFlags();
    m_fDeclare3.Clear();
    m_fDeclare4.Clear();
    // At a table whose owner accepts each player, the owner's join panel or the waiting panel
    // comes back; while the cycle sheet is open, its finish does that.
    if (m_ParaServer.Type != 1) return;
    if (m_CycleMenu.m_bShown) {
        m_fGameEnded.Set();
        return;
    }
    if (m_fRemoved.IsSet()) return;
    if (std::strcmp(m_szUserName, m_szChief) == 0)
        OpenOwnerJoinMenu();
    else if (m_PlayerType == TEVOPlayer::GAMER)
        ReopenWaitMenu();
}

void CMainFrame::StoreDice(int n, const int* values, int red) {
    if (n < 0 || n > 6 || (n > 0 && !values)) return SceneDrop("StoreDice", "more than six dice");
    for (int i = 0; i < n; ++i)
        if (values[i] < 1 || values[i] > 6) return SceneDrop("StoreDice", "a die outside 1 to 6");
    for (int i = 0; i < n; ++i) m_nDice[i] = values[i];
    if (red >= 0) m_nDiceSet = red ? 1 : 0;  // an absent flag keeps the last one
}

void CMainFrame::StoreDealtTiles(int n, const int* tiles) {
    if (n < 0 || n > MAX_HAND_TILES || (n > 0 && !tiles)) return SceneDrop("StoreDealtTiles", "more than 14 tiles");
    for (int i = 0; i < n; ++i) m_nDealtTiles[i] = tiles[i];
    m_nDealtCount = n;
}

void CMainFrame::HideEmptyWall() {
    if (m_BiPaiCtrl.GetCount() == 0) m_BiPaiCtrl.Hide();
}

void CMainFrame::TakeDealFromWallList() {
    std::vector<TileCode>& wall = m_Rule.GetWall();
    for (int i = 0; i < kDealtFromWall && !wall.empty(); ++i) wall.pop_back();
}

bool CMainFrame::RestoreTable(int diceTotal, int fromBack, int left, int n, const int* river, int) {
    if (n < 0 || n > t_HePaiCtrl::CAPACITY || (n > 0 && !river)) {
        SceneDrop("RestoreTable", "river count out of range");
        return false;
    }
    for (int i = 0; i < n; ++i)
        if (!IsKnownKind(river[i])) {
            SceneDrop("RestoreTable", "a river tile without a face");
            return false;
        }
    const int pos = ConvertPos(m_Rule.GetDealer());
    if (!m_BiPaiCtrl.Restore(pos, diceTotal, fromBack, left, m_Rule.IsNewCycle())) {
        SceneDrop("RestoreTable", "wall values out of range");
        return false;
    }
    m_BiPaiCtrl.Show();
    FillWallList(m_Rule.GetWall(), left);
    m_HePaiCtrl.SetCount(0, false);
    for (int i = 0; i < n; ++i) {
        auto face = MakeFace(0, KindOf(river[i]), GL_BASE_ID_FIRST);
        if (!face) {
            FailStep("Failed to create GLTileImage tips");
            return false;
        }
        m_HePaiCtrl.Advance(true);
        m_HePaiCtrl.SetSlot(std::move(face), true);
    }
    return true;
}
