/*
 * Builds the purchase confirmation from its script and shows one of three description pictures.
 * Create has to come before OnInitialUpdate, which loads the script until it has succeeded once.
 * During loading, CreateSubItem makes the widgets and notes the description pictures in m_pDesc;
 * Show then picks one by m_nState, which must be set beforehand because Hide resets it.
 */
#include "shop/BuyConf.h"

#include "shop/ShopTexts.h"
#include "widgets/GLButton.h"

BuyConf::BuyConf() = default;

BuyConf::~BuyConf() { Clear(); }

BOOL BuyConf::Create(GLScreen* screen, GLResource* archive) {
    if (!screen || !archive) return FALSE;
    m_pScreen = screen;
    m_pArchive = archive;
    return TRUE;
}

BOOL BuyConf::OnInitialUpdate() {
    if (!m_bLoaded && !LoadMainFrame()) return FALSE;
    m_bLoaded = 1;
    return TRUE;
}

BOOL BuyConf::LoadMainFrame() {
    if (LoadScript(shop::BUY_CONF_SCRIPT)) return TRUE;
    for (GLImage*& desc : m_pDesc) desc = nullptr;
    return FALSE;
}

BOOL BuyConf::CreateSubItem(const RC::ITEM& item) {
    switch (item.eType) {
    case RC::GRAPHIC_: {
        GLImage* picture = CreatePicture(item, false);
        if (!picture) return FALSE;
        // The caption picks the slot: "TOKEN2_DESC" fills m_pDesc[1]. Other pictures are built but
        // not noted.
        for (int n = 0; n < 3; ++n)
            if (item.strCaption == "TOKEN" + std::to_string(n + 1) + "_DESC") m_pDesc[n] = picture;
        return TRUE;
    }
    case RC::PUSHBUTTON_: {
        // Any other caption gives id 0: no button is made, yet loading goes on.
        const int id = item.strCaption == "OK" ? shop::ID_CONF_OK : item.strCaption == "CANCEL" ? shop::ID_CONF_CANCEL : 0;
        return id == 0 || CreateButtonItem(item, id) != nullptr;
    }
    case RC::STATIC_: return CreateStaticItem(item) != nullptr;
    default: return TRUE;
    }
}

void BuyConf::Show() {
    m_bVisible = 1;
    if (!m_pScreen) return;
    ShowItems();
    for (GLImage* desc : m_pDesc)
        if (desc) desc->DeActive();
    // Rates 2, 3 and 4 map to indexes 0, 1 and 2. STATE_HIDDEN gives -1, so Description returns
    // null and no picture is shown.
    if (GLImage* shown = Description(m_nState - 2)) shown->Active();
}

void BuyConf::Hide() {
    m_bVisible = 0;
    if (m_pScreen) HideItems();
    m_nState = STATE_HIDDEN;
}

void BuyConf::Clear() {
    ClearItems();
    // These pointers do not own the pictures, so they must not outlast the cleared items.
    for (GLImage*& desc : m_pDesc) desc = nullptr;
}
