// The item list (SC_ITEMLIST) and the look-ups on it and on the crystal map.
#include <cstring>
#include <memory>

#include "foundation/ErrorLog.h"
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "shop/ItemMessages.h"
#include "shop/ShopTexts.h"
#include "widgets/GLImage.h"
#include "widgets/GLSprite.h"

// The caption is copied into m_strQueriedCaption and the result points into that string, so it
// holds only until the next successful query. When a name is listed twice, the first pair wins.
const char* CMainFrame::QueryTokenGraphic(const char* name) {
    if (!name) return nullptr;
    for (const CrystalPair& pair : m_CrystalMap) {
        if (pair.first != name) continue;
        m_strQueriedCaption = pair.second;
        return m_strQueriedCaption.c_str();
    }
    return nullptr;
}

// TRUE means only that the id is in the list: an item for which ItemList found no icon entry is
// reported too. On FALSE the outputs are not written, so ShowToken resets them itself.
BOOL CMainFrame::GetTokenImage(int id, std::string& file, int& width, int& height) const {
    for (const TokenInfo& info : m_vTokens) {
        if (info.nID != id) continue;
        file = info.strIconFile;
        width = info.nIconWidth;
        height = info.nIconHeight;
        return TRUE;
    }
    return FALSE;
}

// The whole szName array is copied whatever the length of the name, so name52 must be at least
// that large; BuyTokenConfirm passes 52 chars. rate and cost may be null when not wanted.
BOOL CMainFrame::GetTokenInfo(int id, char* name52, int* rate, int* cost) const {
    if (!name52) return FALSE;
    for (const TokenInfo& info : m_vTokens) {
        if (info.nID != id) continue;
        std::memcpy(name52, info.szName, sizeof info.szName);
        if (rate) *rate = info.nRate;
        if (cost) *cost = info.nCost;
        return TRUE;
    }
    return FALSE;
}

// The menu goes first because it holds plain pointers to pictures that m_vTokens owns; the other
// order would leave it pointing at deleted ones for a moment.
void CMainFrame::DeleteTokenGraphics() {
    m_TokenMenu.ClearTokens();
    m_vTokens.clear();
}

// The picture the menu shows for the caption (a GLImage, or a GLSprite playing its frames for
// ever); nothing when the script has no GRAPHIC or ANIMATION of it. FALSE when a picture it
// names cannot be made.
bool CMainFrame::MakeTokenGraphic(const RC& script, const char* caption, TokenInfo& info) {
    const RC::ITEM* item = script.GetItemCaptionIs(caption);
    // A missing entry counts as success with info.pGraphic left empty, which ItemList reads as an
    // item to keep but not to offer.
    if (!item || (item->eType != RC::GRAPHIC_ && item->eType != RC::ANIMATION_)) return true;
    const std::string file = shop::RESOURCE_FOLDER + item->strFile;
    if (!IsDialogSize(item->nWidth, item->nHeight)) return false;
    if (item->eType == RC::GRAPHIC_) {
        auto image = std::make_unique<GLImage>();
        if (!image->Create(item->nCtrlID, m_pScreen.get(), 0, 0, item->nWidth, item->nHeight, m_pRes02.get(),
                           file.c_str(), FALSE))
            return false;
        info.pGraphic = t_OwnerPtr<GLObject>(image.release());
        return true;
    }
    if (item->nFrames < 1) return false;
    auto sprite = std::make_unique<GLSprite>();
    if (!sprite->Create(item->nCtrlID, m_pScreen.get(), 0, 0, item->nWidth, item->nHeight, m_pRes02.get(),
                        file.c_str(), item->nWidth, item->nHeight, item->nFrames, FALSE))
        return false;
    // Frames count from 0, so a strip of 8 plays 0 to 7.
    sprite->Play(0, item->nFrames - 1, shop::ITEM_FRAME_MS, -1);
    info.pGraphic = t_OwnerPtr<GLObject>(sprite.release());
    return true;
}

// A new list replaces the one before, pictures and all.
void CMainFrame::ItemList(const char* const* fields, int count) {
    ItemListMessage list;
    const ItemListRead read = ReadItemList(fields, count, list);
    if (read == ItemListRead::NOT_TOKENS) return;
    // The limit is taken before the count is judged: a list with a bad count still resets both
    // numbers, while the old items and pictures stay.
    m_nTokenUsageInQuan = m_nTokenRemain = list.nLimit;
    if (read == ItemListRead::BAD_COUNT) {
        WriteErrMsg("(SessionEvent: SC_ITEMLIST TOKEN size error!) %d items in %d fields", list.nCount, count);
        return;
    }
    RC script;
    const char* text = ExtractStreamRetry(m_pRes02.get(), shop::TOKEN_GRAPHIC_SCRIPT);
    if (!text || !script.Open(RC::Text(text))) TraceLog(0, "(SC_ITEMLIST) tokengraphic.ini not read");
    DeleteTokenGraphics();
    for (const ItemGroup& group : list.vGroups) {
        TokenInfo info;
        std::memcpy(info.szName, group.szName, sizeof info.szName);
        info.nID = group.nID;
        info.nRate = group.nRate;
        info.nCost = group.nCost;
        const char* caption = QueryTokenGraphic(info.szName);
        if (!caption) caption = "";
        if (!MakeTokenGraphic(script, caption, info)) {
            FailStep(shop::GRAPHIC_FAILED);
            return;
        }
        const std::string icon = std::string(caption) + "_icon";
        // The icon is a separate script entry named after the caption: ruby would look for
        // ruby_icon. Without a caption there is nothing to look for.
        if (const RC::ITEM* item = *caption ? script.GetItemCaptionIs(icon.c_str()) : nullptr) {
            info.strIconFile = shop::RESOURCE_FOLDER + item->strFile;
            info.nIconWidth = item->nWidth;
            info.nIconHeight = item->nHeight;
        }
        if (info.pGraphic.empty())
            WriteErrMsg("(SC_ITEMLIST) item \"%s\" has no picture: not offered", info.szName);
        else
            m_TokenMenu.AddToken(info.szName, info.nID, info.nRate, info.nCost, info.pGraphic.get());
        // Items without a picture are stored too, so the look-ups by id still find them. The move
        // passes on ownership only; the picture stays where it is and the menu's pointer remains
        // good.
        m_vTokens.push_back(std::move(info));
    }
    if (m_TokenMenu.IsActive()) m_TokenMenu.UpdateToken();
}
