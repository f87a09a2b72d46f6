// The session's fixed texts (Big5 in the program) and colours of the message log.
#pragma once

#include "platform/win_types.h"

namespace session_text {

constexpr const char* HALL_TITLE = "Lumo麻將館";
constexpr const char* GAME_ID = "kova0001";
constexpr const char* LOBBY_CLASS = "TQORZone";
constexpr const char* LOBBY_TITLE = "QORZone";
constexpr const char* SYSTEM = "系統公告";
constexpr const char* HIGH_STAKES_ZONE = "豪賭區";
constexpr const char* MATCH = "match";
constexpr const char* DEFAULT_FAN_FILE = "resource\\gamedetail.scr";
constexpr const char* PATCH_SCRIPT = "..\\patch\\patch.scp";

constexpr COLORREF WHITE = 0xFFFFFF;
constexpr COLORREF GREEN = 0x00FF00;
constexpr COLORREF YELLOW = 0x0FF2F5;
constexpr COLORREF RED = 0x0000FF;

}  // namespace session_text
