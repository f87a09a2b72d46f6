// Standard MIDI files (format 1): a tempo track and one track per part.
#pragma once

#include <cstdint>
#include <vector>

namespace soundkit {

struct MidiEvent {
    uint32_t tick;
    std::vector<uint8_t> bytes;  // status and data, or 0xFF type length data for a meta event
};

class MidiTrack {
public:
    void Add(uint32_t tick, std::vector<uint8_t> bytes);
    void NoteOn(uint32_t tick, int channel, int key, int velocity);
    void NoteOff(uint32_t tick, int channel, int key);
    void Program(uint32_t tick, int channel, int program);
    void Controller(uint32_t tick, int channel, int controller, int value);
    void Tempo(uint32_t tick, uint32_t microsPerQuarter);

    // Events by tick; at one tick the note-offs come first, so a note struck again at the
    // tick its previous stroke ends is not cut short.
    std::vector<MidiEvent> Sorted() const;

private:
    std::vector<MidiEvent> m_Events;
};

// The file's bytes: header with the ticks per quarter note, then each track with its
// end-of-track event at endTick (or after its last event, whichever is later).
std::vector<uint8_t> EncodeMidi(const std::vector<MidiTrack>& tracks, int ticksPerQuarter, uint32_t endTick);

}  // namespace soundkit
