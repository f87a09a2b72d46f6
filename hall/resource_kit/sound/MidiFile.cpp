/*
 * Builds a MIDI file in memory from tracks of timed byte events. Events may be added in any order
 * with absolute ticks; encoding takes a sorted copy of each track and turns the ticks into gaps
 * from the event before. Channels must be 0 to 15, since they share a byte with the event kind.
 */
#include "MidiFile.h"

#include <algorithm>

namespace soundkit {
namespace {

// In MIDI a note-on with velocity 0 also ends a note, so it sorts with the note-offs.
bool IsNoteOff(const MidiEvent& e) {
    const uint8_t kind = e.bytes[0] & 0xF0;
    return kind == 0x80 || (kind == 0x90 && e.bytes.size() > 2 && e.bytes[2] == 0);
}

// Seven bits per byte, highest group first, with the top bit set on all but the last byte: 480 is
// 3 * 128 + 96 and becomes 0x83 0x60. Five bytes hold the full 32 bits.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t tmp[5];
    int n = 0;
    tmp[n++] = uint8_t(v & 0x7F);
    while (v >>= 7) tmp[n++] = uint8_t(0x80 | (v & 0x7F));
    while (n) out.push_back(tmp[--n]);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

uint8_t Data(int v) { return uint8_t(std::clamp(v, 0, 127)); }

}  // namespace

void MidiTrack::Add(uint32_t tick, std::vector<uint8_t> bytes) { m_Events.push_back({tick, std::move(bytes)}); }

void MidiTrack::NoteOn(uint32_t tick, int channel, int key, int velocity) {
    // Velocity is at least 1, as 0 would turn the stroke into a note-off.
    Add(tick, {uint8_t(0x90 | channel), Data(key), Data(std::max(1, velocity))});
}

void MidiTrack::NoteOff(uint32_t tick, int channel, int key) { Add(tick, {uint8_t(0x80 | channel), Data(key), 0}); }

void MidiTrack::Program(uint32_t tick, int channel, int program) {
    Add(tick, {uint8_t(0xC0 | channel), Data(program)});
}

void MidiTrack::Controller(uint32_t tick, int channel, int controller, int value) {
    Add(tick, {uint8_t(0xB0 | channel), Data(controller), Data(value)});
}

void MidiTrack::Tempo(uint32_t tick, uint32_t micros) {
    Add(tick, {0xFF, 0x51, 0x03, uint8_t(micros >> 16), uint8_t(micros >> 8), uint8_t(micros)});
}

std::vector<MidiEvent> MidiTrack::Sorted() const {
    std::vector<MidiEvent> e = m_Events;
    // The stable sort keeps the order of adding among equals, so a program change added before the
    // notes at tick 0 still precedes them.
    std::stable_sort(e.begin(), e.end(), [](const MidiEvent& a, const MidiEvent& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        return IsNoteOff(a) && !IsNoteOff(b);
    });
    return e;
}

std::vector<uint8_t> EncodeMidi(const std::vector<MidiTrack>& tracks, int ticksPerQuarter, uint32_t endTick) {
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    out.push_back(uint8_t(tracks.size() >> 8));
    out.push_back(uint8_t(tracks.size()));
    out.push_back(uint8_t(ticksPerQuarter >> 8));
    out.push_back(uint8_t(ticksPerQuarter));
    for (const MidiTrack& t : tracks) {
        std::vector<uint8_t> body;
        uint32_t now = 0;
        for (const MidiEvent& e : t.Sorted()) {
            PutVarLen(body, e.tick - now);
            now = e.tick;
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        }
        // The gap is unsigned, so an endTick before the last event must become 0 rather than wrap
        // round.
        PutVarLen(body, endTick > now ? endTick - now : 0);
        body.insert(body.end(), {0xFF, 0x2F, 0x00});
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        Put32(out, uint32_t(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

}  // namespace soundkit
