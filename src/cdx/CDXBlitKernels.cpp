/*
 * Blends or darkens a rectangle of raw pixels, writing the result over the destination, for 15,
 * 16, 24 and 32 bit layouts. SoftBlit checks the job, clamps the factor and picks the layout; Run,
 * RunKind and Rows then turn the operation and the key test into template parameters, so the row
 * loops need no dispatch per pixel. RowWords and RowQuads take blocks of pixels first and finish
 * the row singly through Channel, while RowTriples goes pixel by pixel throughout. Block and
 * single-pixel code must produce the same colour bits, or a seam would show where a row changes
 * from one to the other.
 */
#include "cdx/CDXBlitKernels.h"

#include "platform/PixelAccess.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cdx {
namespace {

using platform::LoadPixel;
using platform::StorePixel;

// What a loop computes per channel. The blends use the identity
// s + floor((d - s) * a / 256) == (s * (256 - a) + d * a) >> 8, which stays non-negative.
enum class Kind { Alpha, Half, Shadow, HalfShadow, Plane };

// With f at most 256 the two weights add up to 256, so a result never exceeds the larger input.
// That is why callers can pack it back into its field without a clamp.
template <Kind K>
inline unsigned Channel(unsigned s, unsigned d, unsigned f) {
    // Here f weighs the destination, while in the Plane case it weighs the source. With s = 200, d
    // = 100 and f = 64 this gives (200 * 192 + 100 * 64) >> 8 = 175, and Plane gives (100 * 192 +
    // 200 * 64) >> 8 = 125.
    if constexpr (K == Kind::Alpha) return (s * (256 - f) + d * f) >> 8;
    if constexpr (K == Kind::Plane) return (d * (256 - f) + s * f) >> 8;
    // Both inputs lose their low bit before the sum, so 31 and 31 give 30. The vector code halves
    // packed pixels the same way; (s + d) >> 1 would not agree with it.
    if constexpr (K == Kind::Half) return (s >> 1) + (d >> 1);
    if constexpr (K == Kind::Shadow) return (d * f) >> 8;
    if constexpr (K == Kind::HalfShadow) return d >> 1;
    return d;
}

// 15 and 16 bits: one word, red at bit 10 or 11, green 5 or 6 bits wide, blue at bit 0.
template <int B>
struct Word {
    static constexpr int kRedShift = B == 16 ? 11 : 10;
    static constexpr unsigned kGreenMask = B == 16 ? 0x3F : 0x1F;
    // (p >> 1) & kHalfMask halves every channel; at 15 bits it also clears bit 15.
    static constexpr uint16_t kHalfMask = B == 16 ? 0x7BEF : 0x3DEF;

    // Splits both pixels into fields, runs Channel on each and packs the results. Bit 15 of a
    // 15-bit pixel is masked off with the red field, so a blended pixel is written with that bit
    // clear.
    template <Kind K>
    static uint16_t Pixel(unsigned s, unsigned d, unsigned f) {
        unsigned r = Channel<K>((s >> kRedShift) & 0x1F, (d >> kRedShift) & 0x1F, f);
        unsigned g = Channel<K>((s >> 5) & kGreenMask, (d >> 5) & kGreenMask, f);
        unsigned b = Channel<K>(s & 0x1F, d & 0x1F, f);
        return uint16_t(r << kRedShift | g << 5 | b);
    }
};

#if defined(__SSE2__)

// Eight pixels at a time in 16-bit lanes. A field is moved down to bit 0 of its lane before it is
// multiplied, which gives the product room: the largest, 63 * 256 = 16128, fits easily.
template <int B>
struct WordVec {
    using W = Word<B>;

    static __m128i Red(__m128i v) {
        // At 15 bits the shift by 10 leaves bit 15 at bit 5, and the mask keeps it out of the red
        // value.
        return _mm_and_si128(_mm_srli_epi16(v, W::kRedShift), _mm_set1_epi16(0x1F));
    }
    static __m128i Green(__m128i v) {
        return _mm_and_si128(_mm_srli_epi16(v, 5), _mm_set1_epi16(short(W::kGreenMask)));
    }
    static __m128i Blue(__m128i v) { return _mm_and_si128(v, _mm_set1_epi16(0x1F)); }
    static __m128i Pack(__m128i r, __m128i g, __m128i b) {
        return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, W::kRedShift), _mm_slli_epi16(g, 5)), b);
    }
    static __m128i Halve(__m128i v) {
        return _mm_and_si128(_mm_srli_epi16(v, 1), _mm_set1_epi16(short(W::kHalfMask)));
    }
    // (s * ws + d * wd) >> 8 on 16-bit lanes; every product and sum stays below 65536.
    static __m128i Mix(__m128i s, __m128i d, __m128i ws, __m128i wd) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, ws), _mm_mullo_epi16(d, wd)), 8);
    }
    static __m128i MixAll(__m128i s, __m128i d, __m128i ws, __m128i wd) {
        return Pack(Mix(Red(s), Red(d), ws, wd), Mix(Green(s), Green(d), ws, wd),
                    Mix(Blue(s), Blue(d), ws, wd));
    }
    static __m128i Scale(__m128i d, __m128i k) {
        return Pack(_mm_srli_epi16(_mm_mullo_epi16(Red(d), k), 8),
                    _mm_srli_epi16(_mm_mullo_epi16(Green(d), k), 8),
                    _mm_srli_epi16(_mm_mullo_epi16(Blue(d), k), 8));
    }

    // Eight pixels; a run of eight key pixels is left alone at once.
    template <Kind K, bool Keyed>
    static void Eight(const uint8_t* sp, uint8_t* dp, const uint8_t* pp, __m128i key, __m128i f) {
        // Unaligned loads, because a row or a clipped left edge can start at any pixel address.
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dp));
        __m128i m = _mm_setzero_si128();
        if constexpr (Keyed) {
            // The whole word is compared, including bit 15 of a 15-bit pixel, just as the
            // single-pixel loop does.
            m = _mm_cmpeq_epi16(s, key);
            if (_mm_movemask_epi8(m) == 0xFFFF) return;
        }
        __m128i r;
        if constexpr (K == Kind::Half) {
            // The sum cannot carry into the next field: at most 15 + 15 = 30 in five bits and 31 +
            // 31 = 62 in six.
            r = _mm_add_epi16(Halve(s), Halve(d));
        } else if constexpr (K == Kind::HalfShadow) {
            r = Halve(d);
        } else if constexpr (K == Kind::Shadow) {
            r = Scale(d, f);
        } else if constexpr (K == Kind::Alpha) {
            r = MixAll(s, d, _mm_sub_epi16(_mm_set1_epi16(256), f), f);
        } else {
            // Eight plane bytes are widened to one weight per lane. A byte reaches only 255, so
            // the destination keeps at least 1/256: s = 31 over d = 0 at weight 255 gives 7905 >>
            // 8 = 30.
            __m128i p = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pp)),
                                          _mm_setzero_si128());
            r = MixAll(s, d, p, _mm_sub_epi16(_mm_set1_epi16(256), p));
        }
        // Lanes of m are all ones where the source equals the key, so those pixels get their old
        // destination value back unchanged.
        if constexpr (Keyed) r = _mm_or_si128(_mm_and_si128(m, d), _mm_andnot_si128(m, r));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dp), r);
    }
};

struct QuadVec {
    static __m128i Mix(__m128i s, __m128i d, __m128i ws, __m128i wd) {
        // The sum reaches at most 255 * 256 = 65280, which fits a lane only as an unsigned number.
        // The shift therefore has to be the logical one; an arithmetic shift would treat sums from
        // 32768 up as negative.
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, ws), _mm_mullo_epi16(d, wd)), 8);
    }
    static __m128i Halve(__m128i v) {
        // The 32-bit shift moves the low bit of one byte into the top bit of the byte below. The
        // mask clears it there.
        return _mm_and_si128(_mm_srli_epi32(v, 1), _mm_set1_epi32(0x7F7F7F7F));
    }

    // Four pixels of four bytes; the fourth byte of the destination is kept.
    template <Kind K, bool Keyed>
    static void Four(const uint8_t* sp, uint8_t* dp, const uint8_t* pp, __m128i key, __m128i f) {
        const __m128i zero = _mm_setzero_si128();
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dp));
        __m128i m = zero;
        if constexpr (Keyed) {
            // The fourth source byte is masked off before the comparison, so it never decides
            // whether a pixel is the key. The key must have a zero top byte to match, which
            // KeyCanMatch has ensured.
            m = _mm_cmpeq_epi32(_mm_and_si128(s, _mm_set1_epi32(0x00FFFFFF)), key);
            if (_mm_movemask_epi8(m) == 0xFFFF) return;
        }
        __m128i r;
        if constexpr (K == Kind::Half) {
            // Byte sums stay at or below 127 + 127 = 254, so nothing wraps.
            r = _mm_add_epi8(Halve(s), Halve(d));
        } else if constexpr (K == Kind::HalfShadow) {
            r = Halve(d);
        } else {
            __m128i dl = _mm_unpacklo_epi8(d, zero), dh = _mm_unpackhi_epi8(d, zero);
            if constexpr (K == Kind::Shadow) {
                // After the shift each lane is at most 255, so the saturating pack only narrows
                // and never changes a value.
                r = _mm_packus_epi16(_mm_srli_epi16(_mm_mullo_epi16(dl, f), 8),
                                     _mm_srli_epi16(_mm_mullo_epi16(dh, f), 8));
            } else {
                __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
                const __m128i full = _mm_set1_epi16(256);
                if constexpr (K == Kind::Alpha) {
                    __m128i inv = _mm_sub_epi16(full, f);
                    r = _mm_packus_epi16(Mix(sl, dl, inv, f), Mix(sh, dh, inv, f));
                } else {
                    int32_t four = LoadPixel<int32_t>(pp);
                    __m128i p = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero);
                    // Each weight has to cover the four bytes of its pixel. This step gives p0 p0
                    // p1 p1 p2 p2 p3 p3, and the next one repeats the pairs, leaving p0 and p1
                    // four times each in pl, p2 and p3 in ph.
                    p = _mm_unpacklo_epi16(p, p);
                    __m128i pl = _mm_unpacklo_epi32(p, p), ph = _mm_unpackhi_epi32(p, p);
                    r = _mm_packus_epi16(Mix(sl, dl, pl, _mm_sub_epi16(full, pl)),
                                         Mix(sh, dh, ph, _mm_sub_epi16(full, ph)));
                }
            }
        }
        const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
        // The arithmetic above also ran on the fourth byte; this puts the destination's own byte
        // back.
        r = _mm_or_si128(_mm_and_si128(r, colour), _mm_andnot_si128(colour, d));
        if constexpr (Keyed) r = _mm_or_si128(_mm_and_si128(m, d), _mm_andnot_si128(m, r));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dp), r);
    }
};

#endif  // __SSE2__

// The plane is only walked by the per-pixel blend; the other loops get a fixed pointer.
template <Kind K>
inline const uint8_t* PlaneAt(const uint8_t* p, int c) {
    if constexpr (K == Kind::Plane) return p + c;
    return p;
}

// One row of w pixels. The counter c is shared by the block loop and the loop after it, so with
// SSE2 a width of 19 runs two blocks for pixels 0 to 15 and then pixels 16 to 18 singly. No block
// reads or writes beyond w.
template <int B, Kind K, bool Keyed>
void RowWords(const uint8_t* s, uint8_t* d, const uint8_t* p, int w, uint32_t key, unsigned f) {
    int c = 0;
#if defined(__SSE2__)
    const __m128i kv = _mm_set1_epi16(short(uint16_t(key)));
    const __m128i fv = _mm_set1_epi16(short(f));
    for (; c + 8 <= w; c += 8)
        WordVec<B>::template Eight<K, Keyed>(s + 2 * c, d + 2 * c, PlaneAt<K>(p, c), kv, fv);
#else
    // Two pixels per 32-bit access; a pair that is all key is skipped at once.
    const uint32_t pairKey = (key & 0xFFFFu) * 0x10001u;
    for (; c + 2 <= w; c += 2) {
        uint32_t sp = LoadPixel<uint32_t>(s + 2 * c);
        if (Keyed && sp == pairKey) continue;
        uint32_t dp = LoadPixel<uint32_t>(d + 2 * c);
        uint32_t out = 0;
        for (int h = 0; h < 2; ++h) {
            // Half h of the word goes with plane value c + h, so the two pixels of a pair are
            // weighted separately.
            unsigned sv = (sp >> (16 * h)) & 0xFFFF, dv = (dp >> (16 * h)) & 0xFFFF;
            unsigned fv = K == Kind::Plane ? PlaneAt<K>(p, c)[h] : f;
            // The pair is stored as one word, so a key pixel next to a visible one must carry its
            // old destination value into the result.
            unsigned r = (Keyed && sv == key) ? dv : Word<B>::template Pixel<K>(sv, dv, fv);
            out |= uint32_t(r) << (16 * h);
        }
        StorePixel<uint32_t>(d + 2 * c, out);
    }
#endif
    for (; c < w; ++c) {
        unsigned sv = LoadPixel<uint16_t>(s + 2 * c);
        if (Keyed && sv == key) continue;
        unsigned dv = LoadPixel<uint16_t>(d + 2 * c);
        unsigned fv = K == Kind::Plane ? p[c] : f;
        StorePixel<uint16_t>(d + 2 * c, Word<B>::template Pixel<K>(sv, dv, fv));
    }
}

template <Kind K, bool Keyed>
void RowQuads(const uint8_t* s, uint8_t* d, const uint8_t* p, int w, uint32_t key, unsigned f) {
    int c = 0;
#if defined(__SSE2__)
    const __m128i kv = _mm_set1_epi32(int32_t(key));
    const __m128i fv = _mm_set1_epi16(short(f));
    for (; c + 4 <= w; c += 4) QuadVec::Four<K, Keyed>(s + 4 * c, d + 4 * c, PlaneAt<K>(p, c), kv, fv);
#endif
    for (; c < w; ++c) {
        uint32_t sv = LoadPixel<uint32_t>(s + 4 * c);
        // The top byte is ignored here as in the block loop, so both treat the same pixels as key.
        if (Keyed && (sv & 0xFFFFFFu) == key) continue;
        uint8_t* dp = d + 4 * c;
        unsigned fv = K == Kind::Plane ? p[c] : f;
        // Writing three separate bytes leaves the fourth destination byte as it was.
        for (int b = 0; b < 3; ++b) dp[b] = uint8_t(Channel<K>((sv >> (8 * b)) & 0xFF, dp[b], fv));
    }
}

template <Kind K, bool Keyed>
void RowTriples(const uint8_t* s, uint8_t* d, const uint8_t* p, int w, uint32_t key, unsigned f) {
    for (int c = 0; c < w; ++c) {
        const uint8_t* sp = s + 3 * c;
        // The key is assembled from single bytes, first byte lowest. A 32-bit load would read one
        // byte past the last pixel of the row.
        if (Keyed && (uint32_t(sp[0]) | uint32_t(sp[1]) << 8 | uint32_t(sp[2]) << 16) == key) continue;
        uint8_t* dp = d + 3 * c;
        unsigned fv = K == Kind::Plane ? p[c] : f;
        for (int b = 0; b < 3; ++b) dp[b] = uint8_t(Channel<K>(sp[b], dp[b], fv));
    }
}

template <int B, Kind K, bool Keyed>
void Rows(const SoftBlitJob& j) {
    // Gives p a valid address when the job has no plane. Its bytes never reach a result, since
    // only the Plane kind reads through p.
    static const uint8_t kNoPlane[16] = {};
    for (int r = 0; r < j.height; ++r) {
        // The row number is widened before the multiplication so that a tall surface does not
        // overflow int. A negative pitch works too and walks upwards in memory.
        const uint8_t* s = j.src + std::ptrdiff_t(r) * j.srcPitch;
        uint8_t* d = j.dst + std::ptrdiff_t(r) * j.dstPitch;
        const uint8_t* p = j.plane ? j.plane + std::ptrdiff_t(r) * j.planePitch : kNoPlane;
        if constexpr (B == 15 || B == 16) RowWords<B, K, Keyed>(s, d, p, j.width, j.key, j.factor);
        if constexpr (B == 24) RowTriples<K, Keyed>(s, d, p, j.width, j.key, j.factor);
        if constexpr (B == 32) RowQuads<K, Keyed>(s, d, p, j.width, j.key, j.factor);
    }
}

// A key field that no pixel of the layout can equal makes the keyed form the plain one.
bool KeyCanMatch(int bits, uint32_t key) {
    // The default key 0xFFFFFFFF fails both tests and so switches keying off. At 15 bits a key
    // such as 0x8000 still counts, because bit 15 takes part in the comparison.
    return (bits == 15 || bits == 16) ? key <= 0xFFFFu : key <= 0xFFFFFFu;
}

// Turns the run-time flag into a template parameter once per job, which keeps the test out of the
// loops.
template <int B, Kind K>
void RunKind(bool keyed, const SoftBlitJob& j) {
    if (keyed && KeyCanMatch(B, j.key))
        Rows<B, K, true>(j);
    else
        Rows<B, K, false>(j);
}

template <int B>
void Run(SoftOp op, const SoftBlitJob& j) {
    switch (op) {
    case SoftOp::Alpha: return RunKind<B, Kind::Alpha>(false, j);
    case SoftOp::KeyAlpha: return RunKind<B, Kind::Alpha>(true, j);
    case SoftOp::Half: return RunKind<B, Kind::Half>(false, j);
    case SoftOp::KeyHalf: return RunKind<B, Kind::Half>(true, j);
    case SoftOp::Shadow: return RunKind<B, Kind::Shadow>(false, j);
    case SoftOp::KeyShadow: return RunKind<B, Kind::Shadow>(true, j);
    case SoftOp::HalfShadow: return RunKind<B, Kind::HalfShadow>(false, j);
    case SoftOp::KeyHalfShadow: return RunKind<B, Kind::HalfShadow>(true, j);
    // The plane blend has no separate keyed operation: the key applies whenever it can match, and
    // a caller turns it off with a key outside the layout's range.
    case SoftOp::AlphaPlane: return RunKind<B, Kind::Plane>(true, j);
    }
}

}  // namespace

bool SoftBlit(SoftOp op, const SoftBlitJob& job) {
    SoftBlitJob j = job;
    // Above 256 the unsigned 256 - f would wrap to a huge weight. The clamp is made on a copy, as
    // the caller's job is const.
    if (j.factor > 256) j.factor = 256;
    // An empty rectangle or a null pixel pointer counts as done, not as a failure, provided the
    // layout is known.
    if (j.width <= 0 || j.height <= 0 || !j.src || !j.dst) return j.bits == 15 || j.bits == 16 || j.bits == 24 || j.bits == 32;
    // Checked after the empty case, so an empty plane blend without a plane still returns true.
    if (op == SoftOp::AlphaPlane && !j.plane) return false;
    switch (j.bits) {
    case 15: Run<15>(op, j); return true;
    case 16: Run<16>(op, j); return true;
    case 24: Run<24>(op, j); return true;
    case 32: Run<32>(op, j); return true;
    default: return false;
    }
}

}  // namespace cdx
