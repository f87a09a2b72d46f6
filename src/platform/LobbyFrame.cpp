/*
 * Converts lobby frames to bytes and back, and checks endpoint names. ParseFrame validates the
 * header, waits until the declared payload is complete, then lets ParsePayload read the fields
 * through Reader, which cannot pass the end of that payload. EncodeFrame writes the same fields in
 * the same order, so a change to one side needs the same change on the other.
 */
#include "platform/LobbyFrame.h"

#include <cstring>

namespace platform::lobby {
namespace {

// Reads fields from a payload; every read checks the remaining length.
class Reader {
public:
    Reader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
    bool U16(uint16_t& v) { return Int(v); }
    bool U32(uint32_t& v) { return Int(v); }
    bool U64(uint64_t& v) { return Int(v); }
    // The count is compared with what remains before the pointer moves, so a length taken from the
    // frame cannot run past the payload.
    bool Bytes(size_t count, std::string& out) {
        if (count > n_) return false;
        out.assign(reinterpret_cast<const char*>(p_), count);
        p_ += count;
        n_ -= count;
        return true;
    }
    bool Name(std::string& out) {
        uint16_t len;
        return U16(len) && len <= kMaxName && Bytes(len, out);
    }
    bool AtEnd() const { return n_ == 0; }

private:
    template <class T>
    bool Int(T& v) {
        if (n_ < sizeof(T)) return false;
        v = 0;
        // Assembles the value low byte first, whatever the host's byte order: 34 12 becomes
        // 0x1234.
        for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>(v | (static_cast<T>(p_[i]) << (8 * i)));
        p_ += sizeof(T);
        n_ -= sizeof(T);
        return true;
    }
    const uint8_t* p_;
    size_t n_;
};

template <class T>
void Put(std::string& out, T v) {
    for (size_t i = 0; i < sizeof(T); ++i) out += static_cast<char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
}

void PutName(std::string& out, const std::string& s) {
    // Longer names are cut to kMaxName bytes, since Reader::Name refuses anything above that.
    size_t n = s.size() > kMaxName ? kMaxName : s.size();
    Put<uint16_t>(out, static_cast<uint16_t>(n));
    out.append(s, 0, n);
}

bool ParsePayload(FrameType type, Reader& r, Frame& out) {
    // Starts from a fresh frame, so fields that this type does not carry hold their defaults and
    // nothing remains from an earlier parse. Each type must also use up its payload exactly; extra
    // bytes make the frame bad.
    out = Frame(type);
    switch (type) {
    case FrameType::Query:
    case FrameType::Failed:
        return r.AtEnd();
    case FrameType::Identity:
        return r.Name(out.className) && r.Name(out.title) && r.AtEnd();
    case FrameType::CopyData: {
        uint32_t size;
        return r.Name(out.sender) && ValidEndpointName(out.sender) && r.U64(out.code) && r.U32(size) &&
               r.Bytes(size, out.data) && r.AtEnd();
    }
    case FrameType::Result: {
        uint64_t v;
        if (!r.U64(v) || !r.AtEnd()) return false;
        // The bits are copied unchanged, so a negative result survives the trip as an unsigned
        // field.
        std::memcpy(&out.result, &v, sizeof v);
        return true;
    }
    case FrameType::Activate:
        return r.Name(out.sender) && ValidEndpointName(out.sender) && r.AtEnd();
    }
    return false;
}

}  // namespace

bool ValidEndpointName(std::string_view name) { return EndpointPid(name) > 0; }

long EndpointPid(std::string_view name) {
    // The shortest valid name is four characters, such as "w1-0". "w123-1f" yields 123, and a pid
    // of 0 counts as invalid because 0 is also the failure value.
    if (name.size() < 4 || name.size() > 40 || name[0] != 'w') return 0;
    size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash < 2 || dash + 1 >= name.size()) return 0;
    long pid = 0;
    for (size_t i = 1; i < dash; ++i) {
        // The bound is tested before the multiplication: pid is at most 100000000 here, so the
        // next value is at most 1000000009 and fits a 32-bit long.
        if (name[i] < '0' || name[i] > '9' || pid > 100000000) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    for (size_t i = dash + 1; i < name.size(); ++i) {
        char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return 0;
    }
    return pid;
}

ParseStatus ParseFrame(const uint8_t* bytes, size_t size, Frame& out, size_t& consumed) {
    consumed = 0;
    // Each header byte is judged as soon as it is present, so a wrong stream is refused without
    // waiting for all eight.
    if (size >= 1 && bytes[0] != 'K') return ParseStatus::Bad;
    if (size >= 2 && bytes[1] != 'W') return ParseStatus::Bad;
    if (size >= 3 && bytes[2] != 1) return ParseStatus::Bad;
    if (size >= 4 && (bytes[3] < 1 || bytes[3] > 6)) return ParseStatus::Bad;
    if (size < kHeaderSize) return ParseStatus::NeedMore;
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(bytes[4 + i]) << (8 * i);
    // Checked before asking for more, so a caller is not told to go on buffering for an oversized
    // length.
    if (length > kMaxPayload) return ParseStatus::Bad;
    if (size - kHeaderSize < length) return ParseStatus::NeedMore;
    Reader r(bytes + kHeaderSize, length);
    if (!ParsePayload(static_cast<FrameType>(bytes[3]), r, out)) return ParseStatus::Bad;
    // Set only for a complete frame. An Activate from "w12-0" has a payload of 2 + 5 bytes and
    // consumes 15.
    consumed = kHeaderSize + length;
    return ParseStatus::Complete;
}

// Payload size is not checked here; the caller keeps it within kMaxPayload, or ParseFrame at the
// other end refuses the frame.
std::string EncodeFrame(const Frame& frame) {
    std::string payload;
    switch (frame.type) {
    case FrameType::Query:
    case FrameType::Failed:
        break;
    case FrameType::Identity:
        PutName(payload, frame.className);
        PutName(payload, frame.title);
        break;
    case FrameType::CopyData:
        PutName(payload, frame.sender);
        Put<uint64_t>(payload, frame.code);
        Put<uint32_t>(payload, static_cast<uint32_t>(frame.data.size()));
        payload += frame.data;
        break;
    case FrameType::Result: {
        uint64_t v;
        std::memcpy(&v, &frame.result, sizeof v);
        Put<uint64_t>(payload, v);
        break;
    }
    case FrameType::Activate:
        PutName(payload, frame.sender);
        break;
    }
    std::string out = {'K', 'W', 1, static_cast<char>(frame.type)};
    Put<uint32_t>(out, static_cast<uint32_t>(payload.size()));
    return out + payload;
}

}  // namespace platform::lobby
