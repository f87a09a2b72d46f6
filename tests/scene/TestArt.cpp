/*
 * Builds the art in memory as name and data pairs: plain bitmaps, and text lists saying where
 * pictures and faces go. For each screen position a small function gives the rectangle of one
 * place, Places collects them into a vector, and that same vector feeds both Family (the pictures)
 * and Positions (the faces). Place i therefore means the same spot in both texts, which holds only
 * while the two are made from one vector. WriteArchives turns the finished list, less the entries
 * left out, into archive bytes.
 */
#include "TestArt.h"

#include <functional>

#include "rules/TileCode.h"
#include "support/Files.h"

namespace testart {

namespace {

struct Place {
    int x, y, w, h;
};

std::string Num(int v) { return std::to_string(v); }
std::string Rec(const std::string& name, const Place& p) {
    return name + " " + Num(p.x) + " " + Num(p.y) + " " + Num(p.w) + " " + Num(p.h) + "\n";
}

// Place i of a row starting at (x, y), stepping (dx, dy).
Place At(int x, int y, int dx, int dy, int w, int h, int i) { return Place{x + dx * i, y + dy * i, w, h}; }

// The face rectangle inside a place, as a position record: upright sizes, the angle of the
// view, the rest 0.
std::string PosRecord(const Place& p, int angle) {
    // At 90 and 270 degrees the place lies on its side, so width and height swap to give the
    // upright size. Hand slot 0 of position 1 is 48 x 24 at (740, 90), which gives the record "742
    // 92 20 44 0 270 0 0": 2 pixels of margin on each side.
    const bool sideways = angle % 180 != 0;
    const int fw = sideways ? p.h - 4 : p.w - 4, fh = sideways ? p.w - 4 : p.h - 4;
    return Num(p.x + 2) + " " + Num(p.y + 2) + " " + Num(fw) + " " + Num(fh) + " 0 " + Num(angle) + " 0 0\n";
}

// A family file: the strip, step 0, one record per place named by the pattern.
std::string Family(const char* strip, const char* prefix, int digits, const std::vector<Place>& places) {
    // The strip rectangle is the full 120 x 100 size at which Entries paints tile.bmp and
    // back.bmp; a change of size there has to be made here too.
    std::string t = Rec(strip, Place{0, 0, 120, 100}) + "0\n";
    for (size_t i = 0; i < places.size(); ++i) {
        // Names count from 1 while places count from 0, so with two digits place 0 becomes "01". A
        // number longer than the padding is kept whole.
        std::string n = Num(int(i) + 1);
        while (int(n.size()) < digits) n = "0" + n;
        t += Rec(std::string(prefix) + "_" + n + ".bmp", places[i]);
    }
    return t;
}

// The text has no header and no count, so a record is found only by its order: record i belongs to
// place i.
std::string Positions(const std::vector<Place>& places, int angle) {
    std::string t;
    for (const Place& p : places) t += PosRecord(p, angle);
    return t;
}

// Both tables and the switches below share one index: position 1 is 'r', turned by 270 degrees.
// Reordering one means reordering them all.
const char kPositions[4] = {'d', 'r', 't', 'l'};
const int kAngles[4] = {0, 270, 180, 90};

// Hand place s of screen position pos (slot 0 the drawn tile at the right end).
Place HandPlace(int pos, int s) {
    // The step is 2 pixels longer than the tile along the row, so neighbouring hand tiles never
    // overlap. Position 0 runs leftwards from x 560 to 560 - 13 * 36 = 92 for slot 13.
    switch (pos) {
    case 0: return At(560, 530, -36, 0, 34, 48, s);
    case 1: return At(740, 90, 0, 26, 48, 24, s);
    case 2: return At(200, 10, 28, 0, 26, 36, s);
    default: return At(12, 430, 0, -26, 48, 24, s);
    }
}

Place FlowerPlace(int pos, int i) {
    switch (pos) {
    case 0: return At(590, 480, 25, 0, 24, 34, i);
    case 1: return At(690, 400, 0, -19, 34, 18, i);
    case 2: return At(200, 52, 21, 0, 20, 28, i);
    default: return At(70, 200, 0, 19, 34, 18, i);
    }
}

Place MeldLower(int pos, int k) {
    // The long side of a lower row, 96 or 84, divides by 3 exactly, so Entries can cut it into
    // three equal tiles without losing a pixel.
    switch (pos) {
    case 0: return At(80, 470, 100, 0, 96, 44, k);
    case 1: return At(680, 90, 0, 90, 40, 84, k);
    case 2: return At(560, 60, -90, 0, 84, 36, k);
    default: return At(80, 120, 0, 90, 40, 84, k);
    }
}

std::vector<Place> Places(int n, const std::function<Place(int)>& f) {
    std::vector<Place> v;
    for (int i = 0; i < n; ++i) v.push_back(f(i));
    return v;
}

std::string Script(const char* strip, int x, int y, int w, int h, int frames, int dx, int dy) {
    std::string t = std::string(strip) + " " + Num(x) + " " + Num(y) + " " + Num(w) + " " + Num(h) + " " + Num(frames);
    // The first pair repeats the start position, since frame 0 adds no step. Sixteen frames from
    // (300, 300) stepping (5, -3) end at (375, 255); a step of (0, 0) repeats the same pair for
    // each frame.
    for (int f = 0; f < frames; ++f) t += " " + Num(x + dx * f) + " " + Num(y + dy * f);
    return t + "\n";
}

// The values have gaps, so code must walk this list and not count from 1 to the last one. Its
// order is also the order of the lines in tpi.ini.
const int kKinds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24, 25, 33, 34, 35,
                      36, 37, 38, 39, 40, 41, 64, 65, 66, 67, 80, 81, 82, 128, 129, 130, 131, 144, 145, 146, 147};

}  // namespace

// Kind 1 gives 0x414345. From kind 39 on the blue part carries into green, but the whole sum still
// grows with the kind, so no two kinds share a colour, and kind 147 still fits in 24 bits.
uint32_t FaceColour(int kind) { return 0x404040u + uint32_t(kind) * 0x010305u; }

std::vector<archive::Entry> Entries() {
    std::vector<archive::Entry> e;
    auto add = [&](const std::string& name, const std::string& data) { e.push_back({name, data}); };
    add("felt.bmp", Bmp(800, 600, [](int x, int y) { return ((x / 40 + y / 40) % 2) ? 0x1E5A32u : 0x1A502Cu; }));
    add("tile.bmp", Bmp(120, 100, [](int, int) { return kTile; }));
    add("back.bmp", Bmp(120, 100, [](int, int) { return kBack; }));
    add("draw.bmp", Bmp(40, 48, [](int, int) { return 0xE0C040u; }));
    // Six cells of 20 pixels, each a little greener than the one before, so a picture shows which
    // die frame was drawn.
    add("dice.bmp", Bmp(120, 20, [](int x, int) { return 0x800000u + uint32_t(x / 20) * 0x002000u; }));
    add("bar.bmp", Bmp(448, 40, [](int, int) { return 0x303030u; }));
    add("buttons.bmp", Bmp(60, 14 * 30, [](int, int y) { return 0x405080u + uint32_t(y / 30) * 0x080808u; }));
    add("shade.bmp", Bmp(242, 80, [](int, int) { return 0x101010u; }));
    add("frame.bmp", Bmp(242, 80, [](int x, int y) { return x < 2 || y < 2 || x > 239 || y > 77 ? 0xC0C0C0u : 0x00FF00u; }));
    // Four yellow rows of 16 pixels come first, then two boxes of 56, 176 pixels in all; the
    // menu.bmp record in wtm.ini repeats that height.
    add("menu.bmp", Bmp(80, 4 * 16 + 2 * 56, [](int, int y) { return y < 64 ? 0xFFD000u : 0x506070u; }));
    // Faces: the kind's colour, a dark band along the top edge to show which way is up.
    std::string tpi = "30 40\n";
    for (int kind : kKinds) {
        std::string n = Num(kind);
        while (n.size() < 3) n = "0" + n;
        add("tpi_" + n + ".bmp", Bmp(30, 40, [kind](int, int y) { return y < 6 ? 0x101010u : FaceColour(kind); }));
        tpi += "tpi_" + n + ".bmp\n";
    }
    add("tpi.ini", tpi);
    // Hands.
    const char* kinds[3] = {"s", "f", "b"};
    for (int pos = 0; pos < 4; ++pos) {
        auto hand = Places(14, [pos](int s) { return HandPlace(pos, s); });
        for (const char* k : kinds) {
            // Position 0 gives "tds", "tdf" and "tdb", and the same prefix names both the text and
            // the pictures listed in it, such as "tds_01.bmp".
            std::string prefix = std::string("t") + kPositions[pos] + k;
            add(prefix + ".ini", Family(*k == 'b' ? "back.bmp" : "tile.bmp", prefix.c_str(), 2, hand));
        }
        const std::string p(1, kPositions[pos]);
        add("p" + p + "f.ini", Positions(hand, kAngles[pos]));
        if (pos == 0) add("pds.ini", Positions(hand, 0));
        // Flowers.
        auto flowers = Places(8, [pos](int i) { return FlowerPlace(pos, i); });
        add("tf" + p + ".ini", Family("tile.bmp", ("tf" + p).c_str(), 2, flowers));
        add("pf" + p + ".ini", Positions(flowers, kAngles[pos]));
        // Melds: the lower row and the top tile of each of the four places.
        auto lower = Places(4, [pos](int k) { return MeldLower(pos, k); });
        std::vector<Place> top, records;
        for (const Place& l : lower) {
            const bool across = pos == 0 || pos == 2;
            // The top tile sits over the middle third, shifted by 8 pixels. For the first meld of
            // position 0, at (80, 470) and 96 x 44, it is at (112, 462) and 32 x 44.
            Place t = across ? Place{l.x + l.w / 3, l.y - 8, l.w / 3, l.h} : Place{l.x - 8, l.y + l.h / 3, l.w, l.h / 3};
            top.push_back(t);
            for (int j = 0; j < 3; ++j)
                records.push_back(across ? Place{l.x + j * l.w / 3, l.y, l.w / 3, l.h}
                                         : Place{l.x, l.y + j * l.h / 3, l.w, l.h / 3});
            // The top tile follows its three lower tiles, so meld k owns records 4k to 4k + 3. The
            // watched-hand test finds a meld's first tile at 4 * k and depends on this order.
            records.push_back(t);
        }
        for (const char* layer : {"df", "tf", "db", "tb"}) {
            const std::string prefix = "m" + p + layer;
            const bool isTop = layer[0] == 't';
            add(prefix + ".ini", Family(layer[1] == 'b' ? "back.bmp" : "tile.bmp", prefix.c_str(), 2, isTop ? top : lower));
        }
        add("pm" + p + ".ini", Positions(records, kAngles[pos]));
        // The wall side of this screen position: 17 stacks, layer 1 drawn a little higher.
        const int side = pos == 1 ? 3 : pos == 3 ? 1 : pos;
        auto wall = Places(34, [pos](int n) {
            // Even n is the lower tile of a stack and odd n the upper one. At position 0, n = 5 is
            // stack 2 with a lift of 6, at (544, 424). At the side positions the lift moves the
            // tile left, not up.
            const int stack = n / 2, lift = (n % 2) * 6;
            switch (pos) {
            // The front goes round down, left, top, right: clockwise on the screen.
            case 0: return Place{600 - stack * 28, 430 - lift, 26, 34};
            case 1: return Place{640 - lift, 90 + stack * 20, 34, 20};
            case 2: return Place{172 + stack * 28, 110 - lift, 26, 34};
            default: return Place{130 - lift, 420 - stack * 20, 34, 20};
            }
        });
        (void)side;
        add("tb" + p + ".ini", Family("back.bmp", ("tb" + p).c_str(), 3, wall));
    }
    // The river.
    auto river = Places(84, [](int i) { return Place{190 + (i % 14) * 30, 160 + (i / 14) * 42, 28, 40}; });
    add("th.ini", Family("tile.bmp", "th", 3, river));
    add("ph.ini", Positions(river, 0));
    // Seat-draw winds: an open and a closed tile per position.
    std::string tzf;
    std::vector<Place> winds;
    for (int pos = 0; pos < 4; ++pos) {
        // The four places form a cross around (370, 280), 60 pixels out: below, right, above and
        // left for positions 0 to 3.
        Place p{370 + (pos == 1 ? 60 : pos == 3 ? -60 : 0), 280 + (pos == 0 ? 60 : pos == 2 ? -60 : 0), 34, 48};
        winds.push_back(p);
        tzf += Rec("tile.bmp", p) + Rec("back.bmp", p);
    }
    add("tzf.ini", tzf);
    add("pzf.ini", Positions(winds, 0));
    // Dice, thrown dice, raised stake.
    for (const char* set : {"", "red"})
        for (const char* die : {"_l", "_m", "_r"}) {
            const int x = 360 + (die[1] == 'l' ? 0 : die[1] == 'm' ? 30 : 60);
            add(std::string(set) + "dice" + die + ".ini", Script("dice.bmp", x, 290, 20, 20, 6, 0, 0));
            add(std::string(set) + "dicer" + die + ".ini", Script("dice.bmp", x, 290, 20, 20, 6, 0, 0));
        }
    for (const char* set : {"", "red"})
        for (char p : kPositions) add(std::string(set) + "dice" + p + ".ini", Script("dice.bmp", 300, 300, 20, 20, 16, 5, -3));
    add("maybent.ini", Script("dice.bmp", 340, 200, 20, 20, 6, 0, 0));
    for (const char* m : {"1", "1dot5", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        add(std::string("cong") + m + ".ini", Script("dice.bmp", 340, 200, 20, 20, 6, 0, 0));
        add(std::string("mult") + m + ".ini", Script("dice.bmp", 700, 20, 20, 20, 6, 0, 0));
    }
    // The action bar: background, strip, 7 buttons and 7 highlighted ones (60 x 30 each).
    std::string wam = Rec("bar.bmp", Place{0, 0, 448, 40}) + Rec("buttons.bmp", Place{0, 0, 60, 420});
    // The remainder puts records 7 to 13 exactly over records 0 to 6, so a highlighted button
    // covers its plain one.
    for (int i = 0; i < 14; ++i) wam += Rec("b.bmp", Place{4 + (i % 7) * 63, 5, 60, 30});
    add("wam.ini", wam);
    // The tile-choice menu: shades and frames, the strip, highlights and titles, 14 boxes.
    std::string wtm;
    for (int i = 0; i < 4; ++i) wtm += Rec(i % 2 ? "frame.bmp" : "shade.bmp", Place{0, 0, 242, 80});
    wtm += Rec("menu.bmp", Place{0, 0, 80, 176});
    for (int i = 0; i < 4; ++i) wtm += Rec("x.bmp", Place{0, 0, 78, 16});
    for (int i = 0; i < 5; ++i) wtm += Rec("c.bmp", Place{6 + (i < 2 ? i : i - 2) * 80, 20, 72, 56});
    for (int i = 0; i < 9; ++i) {
        // The nine boxes are rows of two, three and four, each starting again at the left: i = 5
        // gives j = 0, and i = 8 gives j = 3 at x 180.
        const int j = i < 2 ? i : i < 5 ? i - 2 : i - 5;
        wtm += Rec("k.bmp", Place{6 + j * 58, 20, 54, 56});
    }
    wtm += "10 2 10 2 0 -2 8 8 32\n";
    add("wtm.ini", wtm);
    return e;
}

void WriteArchives(const std::vector<std::string>& without) {
    std::vector<archive::Entry> all = Entries(), kept;
    for (const archive::Entry& e : all) {
        bool drop = false;
        // Names must match exactly. One that matches no entry drops nothing and raises no error,
        // so a misspelt name leaves the archive complete.
        for (const std::string& w : without) drop = drop || e.name == w;
        if (!drop) kept.push_back(e);
    }
    const auto bytes = archive::Directory(kept);
    testsupport::WriteFile("resource/kova0001.wad", bytes);
    testsupport::WriteFile("resource/kova0002.wad", bytes);
}

}  // namespace testart
