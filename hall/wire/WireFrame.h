// The frame codec between the session library and the table server.
//
// A frame is a 4-byte little-endian length n, then n bytes of text whose last byte is the
// NUL (n counts the NUL). Each frame carries exactly one protocol message.
//
// Sending: AppendFrame/FrameText build the bytes of one frame.
// Receiving: a FrameDecoder takes the bytes of a stream as they come (any split) and gives
// whole frames in order. A frame longer than the decoder's maximum, or whose text does not
// end in a NUL (an empty frame included), is refused with its own result and skipped whole:
// it is never cut, never delivered in part, and never joined with the frame after it, so
// the frames that follow still come out intact.
//
// Standard library only, so that the table server and the tests can use it alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wire {

inline constexpr std::size_t kHeaderBytes = 4;

// Appends one frame of the `size` bytes at `payload`, which must end in the NUL. FALSE (and
// `out` unchanged) for an empty payload, one without its closing NUL, or one too long for
// the length field.
bool AppendFrame(std::string& out, const void* payload, std::size_t size);

// The frame of `text` with a NUL added after it.
std::string FrameText(std::string_view text);

// The length field of a header (4 bytes, little-endian).
std::uint32_t ReadLength(const unsigned char* header);

class FrameDecoder {
public:
    enum class Result {
        NeedMore,      // no whole frame yet: feed more bytes
        Frame,         // `payload` holds one frame's text, closing NUL included
        TooLarge,      // a frame over the maximum; its bytes are being skipped
        NoTerminator,  // a frame whose last byte is not the NUL (or an empty one); skipped
    };

    // `maxPayload`: the longest frame text accepted, NUL included.
    explicit FrameDecoder(std::size_t maxPayload);

    void Feed(const void* data, std::size_t size);

    // The next result; call again until NeedMore. After TooLarge or NoTerminator the decoder
    // goes on with the frame after the refused one. `payload` is only written for Frame.
    Result Next(std::string& payload);

    // The length field of the last frame given or refused.
    std::size_t LastLength() const { return lastLength_; }
    // Bytes fed and not yet given out (skipped bytes of a refused frame not counted).
    std::size_t Buffered() const { return buffer_.size() - pos_; }
    // TRUE between frames: no partial frame is pending (what a closed stream should leave).
    bool AtBoundary() const { return Buffered() == 0 && skip_ == 0; }
    std::size_t MaxPayload() const { return maxPayload_; }

private:
    void Compact();

    std::size_t maxPayload_;
    std::string buffer_;
    std::size_t pos_ = 0;        // start of the unconsumed bytes in buffer_
    std::uint64_t skip_ = 0;     // bytes of a refused frame still to drop
    std::size_t lastLength_ = 0;
};

}  // namespace wire
