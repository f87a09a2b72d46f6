// Voice lines spoken by the packaged speech synthesizer (espeak-ng), trimmed of their
// silence and brought to one level.
#pragma once

#include <string>

#include "Pcm.h"
#include "VoiceTable.h"

namespace soundkit {

struct SpeechSettings {
    std::string voice;
    int pitch = 50;
    int speed = 160;
};

// The slot's settings shaded by what the line is: praise brighter, urging faster, laments
// lower and slower, calls of actions and tiles quicker; pictures in a voice of their own.
SpeechSettings SettingsFor(const VoiceTable& table, const VoiceLine& line);

// False with a reason when the synthesizer cannot be run or says nothing.
bool Speak(const SpeechSettings& s, const std::string& utf8Text, Pcm* out, std::string* error);

// Cuts the silence before and after the speech (keeping a short margin), fades the ends and
// normalizes; exposed for the tests.
Track TrimSpeech(const Track& in);

}  // namespace soundkit
