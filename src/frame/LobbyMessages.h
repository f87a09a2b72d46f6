// The lobby's WM_COPYDATA messages as the main frame takes them: bounded copies of the
// texts, the registration answer and the emotion texts of REQUEST_EMOTION.
#pragma once

#include <cstddef>
#include <string>

namespace lobby_code {
constexpr unsigned long JOIN_TEXT = 12;
constexpr unsigned long NAME_LIST = 22;
constexpr unsigned long BLOCK_LIST = 23;
constexpr unsigned long ALIVE = 24;
constexpr unsigned long REGISTER = 27;
constexpr unsigned long REQUEST_EMOTION = 30;
constexpr unsigned long ZONE_NAME = 101;
constexpr unsigned long COMMAND_TEXT = 102;
}  // namespace lobby_code

// Copies at most destSize - 1 bytes of the data and terminates them; a NUL in the data ends
// the text there. Returns the length of the text now in dest.
size_t CopyLobbyText(char* dest, size_t destSize, const void* data, size_t size);

// The registration answer is exactly the text "4" (a NUL in the data ends the text).
bool IsRegistrationAccepted(const void* data, size_t size);

struct EmotionRequest {
    int slot = 0;          // 1 to 14
    bool hasText = false;  // false: the slot takes its default name
    std::string text;
};
// The data "slot[ text]", at most 511 bytes of it taken; FALSE when the slot is not a number
// from 1 to 14.
bool ParseEmotionRequest(const void* data, size_t size, EmotionRequest& out);

// The built-in name of an emotion slot 1 to 14 (Big5); "" outside.
const char* DefaultEmotionName(int slot);
