// A stream of frames from a peer: decoded in one piece and in pieces chosen by the input, the
// results must agree, every frame must end in its NUL within the maximum, and re-encoding the
// frames must give bytes that decode to the same frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "wire/WireFrame.h"

namespace {

using Result = wire::FrameDecoder::Result;
constexpr size_t kMax = 1024;

struct Item {
    Result result;
    std::string payload;
    bool operator==(const Item& o) const { return result == o.result && payload == o.payload; }
    bool operator!=(const Item& o) const { return !(*this == o); }
};

std::vector<Item> Decode(const uint8_t* data, size_t size, size_t (*step)(size_t, const uint8_t*)) {
    wire::FrameDecoder decoder(kMax);
    std::vector<Item> out;
    std::string payload;
    for (size_t at = 0; at < size;) {
        size_t n = step(at, data);
        if (n == 0 || n > size - at) n = size - at;
        decoder.Feed(data + at, n);
        at += n;
        for (Result r; (r = decoder.Next(payload)) != Result::NeedMore;) {
            if (r == Result::Frame && (payload.empty() || payload.size() > kMax || payload.back() != '\0'))
                std::abort();
            out.push_back({r, r == Result::Frame ? payload : std::string()});
        }
    }
    return out;
}

size_t Whole(size_t, const uint8_t*) { return 0; }
size_t ByInput(size_t at, const uint8_t* data) { return data[at] % 17 + 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<Item> whole = Decode(data, size, Whole);
    if (Decode(data, size, ByInput) != whole) std::abort();

    std::string again;
    std::vector<Item> frames;
    for (const Item& f : whole) {
        if (f.result != Result::Frame) continue;
        if (!wire::AppendFrame(again, f.payload.data(), f.payload.size())) std::abort();
        frames.push_back(f);
    }
    if (Decode(reinterpret_cast<const uint8_t*>(again.data()), again.size(), Whole) != frames) std::abort();
    return 0;
}
