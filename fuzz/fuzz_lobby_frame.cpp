// Frames as they arrive on a window socket: parse a stream of them; every complete frame must
// encode back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/LobbyFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::lobby;
    size_t offset = 0;
    while (offset < size) {
        Frame frame;
        size_t consumed = 0;
        ParseStatus status = ParseFrame(data + offset, size - offset, frame, consumed);
        if (status != ParseStatus::Complete) break;
        if (consumed == 0 || consumed > size - offset) std::abort();
        std::string again = EncodeFrame(frame);
        if (again.size() != consumed || std::memcmp(again.data(), data + offset, consumed) != 0) std::abort();
        offset += consumed;
    }
    return 0;
}
