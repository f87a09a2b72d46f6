// Position tables: where a tile face is drawn into each place of a hand, flower row, river,
// meld row or seat-wind tile. One record of eight ints per place, read from a position file.
#pragma once

#include <string>

#include "platform/win_types.h"

struct t_PosRecord {
    int width = 0;        // face width before skewing
    int height = 0;
    int x = 0;            // screen position of the face rectangle
    int y = 0;
    int skew = 0;         // horizontal shear, pixels per side
    int angle = 0;        // degrees, as written in the file
    int extraWidth = 0;
    int extraHeight = 0;

    // Screen rectangle the face is stretched into.
    RECT FaceRect() const {
        int s = skew < 0 ? -skew : skew;
        return RECT{x, y, x + width + 2 * s + extraWidth, y + height + extraHeight};
    }
};

// Reads N records "x y width height skew angle extraWidth extraHeight" from a text. A tile
// lying sideways (angle % 180 != 0) is stored with width and height (and the two extras)
// swapped. Returns false, with the reason in error, when the text holds fewer than N whole
// records; the records read before stay, the rest keep zeros.
bool LoadPosRecords(const char* text, t_PosRecord* records, int n, std::string* error);

template <int N>
class t_PosTable {
public:
    static constexpr int COUNT = N;

    bool Load(const char* text, std::string* error = nullptr) {
        for (t_PosRecord& r : m_Records) r = t_PosRecord{};
        return LoadPosRecords(text, m_Records, N, error);
    }
    const t_PosRecord& operator[](int i) const { return m_Records[i]; }
    const t_PosRecord* Get(int i) const { return i >= 0 && i < N ? &m_Records[i] : nullptr; }

    t_PosRecord m_Records[N];
    int m_nCount = N;
};

using t_HandPos = t_PosTable<14>;
using t_HuaPaiPos = t_PosTable<8>;
using t_HePaiPos = t_PosTable<84>;
using t_MingPaiPos = t_PosTable<16>;
using t_SeatWindPos = t_PosTable<4>;
