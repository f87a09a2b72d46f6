// The frames of the lobby link between processes, and their defensive parser. A frame is an
// 8-byte header ("KW", version, type, payload length, little-endian) and its payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::lobby {

enum class FrameType : uint8_t {
    Query = 1,     // who are you? (no payload)
    Identity = 2,  // class name and title of the window
    CopyData = 3,  // WM_COPYDATA: sending window, code, data
    Result = 4,    // the receiver's result
    Failed = 5,    // the window is gone
    Activate = 6,  // bring the window to the front (sending window)
};

struct Frame {
    explicit Frame(FrameType t = FrameType::Query) : type(t) {}
    FrameType type;
    std::string className;  // Identity
    std::string title;      // Identity
    std::string sender;     // CopyData, Activate: endpoint name of the sending window
    uint64_t code = 0;      // CopyData
    std::string data;       // CopyData
    int64_t result = 0;     // Result
};

enum class ParseStatus { Complete, NeedMore, Bad };

constexpr size_t kHeaderSize = 8;
constexpr size_t kMaxPayload = 1 << 20;
constexpr size_t kMaxName = 1024;

// Parses one frame from the start of `bytes`; on Complete `consumed` is its size.
ParseStatus ParseFrame(const uint8_t* bytes, size_t size, Frame& out, size_t& consumed);
std::string EncodeFrame(const Frame& frame);

// Endpoint names are "w<pid>-<hex id>": no path can hide in them.
bool ValidEndpointName(std::string_view name);
// The process id of an endpoint name; 0 when it is not valid.
long EndpointPid(std::string_view name);

}  // namespace platform::lobby
