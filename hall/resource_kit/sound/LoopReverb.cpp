/*
 * Adds a ringing room to a stereo loop by sending its mono mix through two banks of delay lines.
 * The lines keep their contents from one pass over the loop to the next, while each pass
 * overwrites the output. What remains is the last pass, which started with the ring already
 * sounding.
 */
#include "LoopReverb.h"

#include <array>
#include <vector>

namespace soundkit {
namespace {

// Delay lengths in samples at 22050 Hz; the right channel's are spread a little longer so
// that the two rings differ.
constexpr std::array<int, 8> kCombs = {558, 594, 638, 678, 711, 745, 778, 808};
constexpr std::array<int, 4> kAllPasses = {278, 220, 170, 112};
constexpr int kSpread = 12;
constexpr int kPasses = 3;  // the first two only warm the ring up

class Comb {
public:
    explicit Comb(int length) : m_Line(size_t(length), 0.0f) {}
    // Damping averages the delayed sample with the running average before feeding it back, so
    // treble fades faster with each trip round the line.
    float Run(float in, float feedback, float damp) {
        const float out = m_Line[m_At];
        m_Store = out * (1 - damp) + m_Store * damp;
        m_Line[m_At] = in + m_Store * feedback;
        m_At = (m_At + 1) % m_Line.size();
        return out;
    }

private:
    std::vector<float> m_Line;
    size_t m_At = 0;
    float m_Store = 0;
};

class AllPass {
public:
    explicit AllPass(int length) : m_Line(size_t(length), 0.0f) {}
    float Run(float in) {
        const float buffered = m_Line[m_At];
        m_Line[m_At] = in + buffered * 0.5f;
        m_At = (m_At + 1) % m_Line.size();
        return buffered - in;
    }

private:
    std::vector<float> m_Line;
    size_t m_At = 0;
};

class Ring {
public:
    explicit Ring(int spread) {
        for (int c : kCombs) m_Combs.emplace_back(c + spread);
        for (int a : kAllPasses) m_AllPasses.emplace_back(a + spread);
    }
    float Run(float in, float feedback, float damp) {
        float out = 0;
        for (Comb& c : m_Combs) out += c.Run(in, feedback, damp);
        for (AllPass& a : m_AllPasses) out = a.Run(out);
        return out;
    }

private:
    std::vector<Comb> m_Combs;
    std::vector<AllPass> m_AllPasses;
};

}  // namespace

void LoopReverb(Track& left, Track& right, const RoomSettings& room) {
    // Size 0.8 gives a feedback of 0.924 and size 1 gives 0.98; it must stay below 1 or the ring
    // would grow instead of dying away.
    const float feedback = float(0.7 + 0.28 * room.size), damp = float(0.4 * room.damp);
    const float wet = float(room.wet) * 0.1f;  // the combs add up loud
    // At width 0.9 a channel gets 0.95 of its own ring and 0.05 of the other's; at width 0 both
    // shares are equal.
    const float same = wet * float(0.5 + 0.5 * room.width), cross = wet * float(0.5 - 0.5 * room.width);
    Ring l(0), r(kSpread);
    const size_t n = left.size();
    Track outL(n), outR(n);
    for (int pass = 0; pass < kPasses; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            const float in = 0.5f * (left[i] + right[i]);
            const float wl = l.Run(in, feedback, damp), wr = r.Run(in, feedback, damp);
            outL[i] = left[i] + wl * same + wr * cross;
            outR[i] = right[i] + wr * same + wl * cross;
        }
    }
    // Swapped in after the passes, because each pass must read the same dry loop.
    left.swap(outL);
    right.swap(outR);
}

}  // namespace soundkit
