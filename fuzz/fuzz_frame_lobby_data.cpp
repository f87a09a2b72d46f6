// The data of the lobby's WM_COPYDATA as the frame takes it: the texts, the registration
// answer and REQUEST_EMOTION.
#include <cstddef>
#include <cstdint>

#include "frame/LobbyMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    char text[4096];
    char small[8];
    CopyLobbyText(text, sizeof text, data, size);
    CopyLobbyText(small, sizeof small, data, size);
    IsRegistrationAccepted(data, size);
    EmotionRequest request;
    if (ParseEmotionRequest(data, size, request)) DefaultEmotionName(request.slot);
    return 0;
}
