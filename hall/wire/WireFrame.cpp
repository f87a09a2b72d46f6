/*
 * Builds length-prefixed frames and takes them apart again from a byte stream. On the receiving
 * side Feed stores bytes and Next consumes them by moving pos_, while skip_ carries the unread
 * rest of an oversized frame from one Feed to the next. Callers alternate the two, draining Next
 * until it wants more.
 */
#include "wire/WireFrame.h"

#include <algorithm>
#include <limits>

namespace wire {

namespace {

void PutLength(std::string& out, std::uint32_t n) {
    // Lowest byte first: 300 goes out as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
}

}  // namespace

std::uint32_t ReadLength(const unsigned char* header) {
    return static_cast<std::uint32_t>(header[0]) | (static_cast<std::uint32_t>(header[1]) << 8) |
           (static_cast<std::uint32_t>(header[2]) << 16) | (static_cast<std::uint32_t>(header[3]) << 24);
}

bool AppendFrame(std::string& out, const void* payload, std::size_t size) {
    // Must precede the look at the last byte, which needs at least one byte to exist.
    if (size == 0 || payload == nullptr) return false;
    if (size > std::numeric_limits<std::uint32_t>::max()) return false;
    const char* bytes = static_cast<const char*>(payload);
    if (bytes[size - 1] != '\0') return false;
    out.reserve(out.size() + kHeaderBytes + size);
    PutLength(out, static_cast<std::uint32_t>(size));
    out.append(bytes, size);
    return true;
}

std::string FrameText(std::string_view text) {
    std::string out;
    out.reserve(kHeaderBytes + text.size() + 1);
    PutLength(out, static_cast<std::uint32_t>(text.size() + 1));
    out.append(text.data(), text.size());
    out.push_back('\0');
    return out;
}

FrameDecoder::FrameDecoder(std::size_t maxPayload) : maxPayload_(maxPayload) {}

void FrameDecoder::Feed(const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    // While skip_ is above 0 the buffer has no unread bytes, so the new data begins with the
    // refused frame's rest.
    if (skip_ > 0) {
        const std::size_t dropped = static_cast<std::size_t>(std::min<std::uint64_t>(skip_, size));
        skip_ -= dropped;
        bytes += dropped;
        size -= dropped;
    }
    if (size == 0) return;
    // Consumed bytes go before new ones are added, or the buffer would grow with the whole stream.
    Compact();
    buffer_.append(bytes, size);
}

void FrameDecoder::Compact() {
    if (pos_ == 0) return;
    if (pos_ == buffer_.size()) {
        buffer_.clear();
    } else {
        buffer_.erase(0, pos_);
    }
    pos_ = 0;
}

FrameDecoder::Result FrameDecoder::Next(std::string& payload) {
    if (skip_ > 0 || Buffered() < kHeaderBytes) return Result::NeedMore;
    const auto* header = reinterpret_cast<const unsigned char*>(buffer_.data() + pos_);
    const std::uint32_t n = ReadLength(header);
    lastLength_ = n;
    // Tested before waiting for the text, so an oversized frame is never collected in full.
    if (n > maxPayload_) {
        // Drop what has arrived of it now, the rest as it comes.
        pos_ += kHeaderBytes;
        // With a maximum of 100, a length of 150 and 40 bytes here, skip_ becomes 110; a next Feed
        // of 120 bytes keeps the last 10.
        const std::size_t here = std::min<std::size_t>(n, Buffered());
        pos_ += here;
        skip_ = n - here;
        return Result::TooLarge;
    }
    if (Buffered() < kHeaderBytes + n) return Result::NeedMore;
    const char* text = buffer_.data() + pos_ + kHeaderBytes;
    // Moved past the frame before the NUL test, so a refused frame is consumed too.
    pos_ += kHeaderBytes + n;
    if (n == 0 || text[n - 1] != '\0') return Result::NoTerminator;
    payload.assign(text, n);
    return Result::Frame;
}

}  // namespace wire
