// The item shop's fixed texts (Big5 in the program), files and widget ids.
#pragma once

#include "widgets/WidgetCodes.h"

namespace shop {

// Scripts and maps in the second archive.
constexpr const char* TOKEN_MENU_SCRIPT = "resource\\tokenmenu.ini";
constexpr const char* BUY_CONF_SCRIPT = "resource\\buyconf.ini";
constexpr const char* BUY_FAIL_SCRIPT = "resource\\buyfail.ini";
constexpr const char* TOKEN_GRAPHIC_SCRIPT = "resource\\tokengraphic.ini";
constexpr const char* CRYSTAL_MAP_FILE = "resource\\crystalmap.ini";
constexpr const char* RESOURCE_FOLDER = "resource\\";

// Notification base ids of the shop's buttons.
constexpr int ID_MENU_CANCEL = GLBaseID(68);  // 32696
constexpr int ID_SLOT1_BUY = GLBaseID(69);    // 33000
constexpr int ID_SLOT2_BUY = GLBaseID(70);    // 33304
constexpr int ID_SLOT3_BUY = GLBaseID(71);    // 33608
constexpr int ID_BUY_FAIL = GLBaseID(72);     // 33912
constexpr int ID_CONF_OK = GLBaseID(73);      // 34216
constexpr int ID_CONF_CANCEL = GLBaseID(74);  // 34520
// The STATIC items that mark where the pictures of slots 0, 1 and 2 go.
constexpr int GLM_TOKEN_SLOT1 = 5009;

// The menu and the popups on the screen.
constexpr int MENU_X = 207, MENU_Y = 120;
constexpr int FAIL_X = 207, FAIL_Y = 291;
constexpr int CONF_X = 276, CONF_Y = 204;

// The offer.
constexpr unsigned OFFER_DELAY_MS = 10000;
constexpr int MONEY_TO_BUY = 1000;
constexpr int ITEM_FRAME_MS = 200;
constexpr unsigned LOG_YELLOW = 0x0FF2F5;  // COLORREF

constexpr const char* LIMIT_REACHED = "本圈購買次數已達上限(%d次)";
constexpr const char* MONEY_TOO_LOW = "金幣值已達底限(低於%d)";
constexpr const char* GRAPHIC_FAILED = "載入圖檔失敗。";
constexpr const char* ICON_FAILED = "Failed to cerate GLImage to token icon";
constexpr const char* ERROR_CAPTION = "錯誤";

}  // namespace shop
