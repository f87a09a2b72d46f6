/*
 * Decodes lobby message data by first copying it into a bounded, terminated buffer, so the parsing
 * never depends on the sender's terminator.
 */
#include "frame/LobbyMessages.h"

#include <cstring>

#include "frame/TokenReader.h"

size_t CopyLobbyText(char* dest, size_t destSize, const void* data, size_t size) {
    if (!dest || destSize == 0) return 0;
    size_t n = data ? size : 0;
    if (n > destSize - 1) n = destSize - 1;
    if (n) std::memcpy(dest, data, n);
    dest[n] = '\0';
    // Measured again because a NUL inside the data makes the text shorter than the bytes copied.
    return std::strlen(dest);
}

bool IsRegistrationAccepted(const void* data, size_t size) {
    char text[8];
    CopyLobbyText(text, sizeof text, data, size);
    return std::strcmp(text, "4") == 0;
}

// "3 hi there" gives slot 3 and "hi there"; "3" and "3 " both give no text. On failure out is left
// unchanged.
bool ParseEmotionRequest(const void* data, size_t size, EmotionRequest& out) {
    char work[512] = {};
    CopyLobbyText(work, sizeof work, data, size);
    const char* p = work;
    while (*p == ' ') ++p;
    const char* end = std::strchr(p, ' ');
    std::string token(p, end ? size_t(end - p) : std::strlen(p));
    int slot = 0;
    if (!ParseDecimal(token, slot) || slot < 1 || slot > 14) return false;
    out.slot = slot;
    out.text = end ? std::string(end + 1) : std::string();
    out.hasText = !out.text.empty();
    return true;
}

const char* DefaultEmotionName(int slot) {
    static const char* const names[14] = {"享受", "冷淡", "奸笑", "難過", "眨眼", "害怕", "感謝",
                                          "大笑", "鬱卒", "無奈", "憤怒", "頭昏", "生氣", "開心"};
    return slot >= 1 && slot <= 14 ? names[slot - 1] : "";
}
