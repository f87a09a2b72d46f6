// The main frame's fixed texts (Big5 in the program) and names of the hall's windows.
#pragma once

#include <string>

namespace texts {

constexpr const char* HALL_TITLE = "Lumo麻將館";
// Kept as text so the leading zeros survive into WindowTitle, which puts it in the caption as
// "(v0090)".
constexpr const char* PROTOCOL_VERSION = "0090";
constexpr const char* APP_NAME = "TEVO";
constexpr const char* LOBBY_CLASS = "TQORZone";
constexpr const char* LOBBY_TITLE = "QORZone";
constexpr const char* RULE_WINDOW_TITLE = "Lumo麻將館規則設定";

constexpr const char* PREVIOUS_INSTANCE = "Previous version detected, will now restore it";
constexpr const char* NEED_DIRECTX7 = "請安裝 DirectX 7.0 或更新的版本再進行遊戲。";
constexpr const char* NO_SOCKETS = "Windows sockets 啟始失敗。";
constexpr const char* NO_DIRECTDRAW = "DirectDraw 軟體模擬及硬體加速皆無法初始化。";
// Counterpart of TRY_EMULATION: this one asks to switch hardware acceleration on after running
// without it failed, the other asks the reverse.
constexpr const char* TRY_HARDWARE = "關閉 DirectDraw 硬體加速無法使用。是否嘗試開啟硬體加速?";
constexpr const char* TRY_EMULATION = "開啟 DirectDraw 硬體加速無法使用。是否嘗試關閉硬體加速?";
constexpr const char* REMIND_HALL_SETTING =
    "請記得下次開桌或加入桌前至大廳變更硬體加速設定，否則此對話盒在下次程式開啟時仍會出現！";
// Carries its own line break, unlike the other texts here.
constexpr const char* NO_SCREEN = "Failed to create GLScreen\n";
constexpr const char* BAD_LOBBY_STATE = "狀態不正確，程式正常關閉。";
// Warns that leaving before the set rounds are finished counts as a disconnection and a loss, and
// costs points.
constexpr const char* LEAVE_QUESTION = "未完成桌長設定圈數而先行離局者，將記一斷線與一敗，並追扣積分！";

// "Lumo麻將館(v0090)".
inline std::string WindowTitle() { return std::string(HALL_TITLE) + "(v" + PROTOCOL_VERSION + ")"; }

}  // namespace texts
