// The panel and menu layouts: each file read record by record in its panel's order, every
// number where a number belongs, every named picture in its archive at the size its record
// gives (strips of n frames side by side, check boxes of two states), nothing left over.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "ResourceSet.h"

using namespace reskit_test;

namespace {

struct LayoutCase {
    Archive archive;
    const char* name;
    // Record forms in order: B background, I image, A image + alpha, S button or sprite,
    // C check box, X choice record (S + dx dy), M menu record (name x y w h), L/R/Q four
    // numbers, G row group, P point, N number, W word. A suffix 2 or e reads the picture
    // from the second or the emotion archive (default: the first); xN repeats.
    const char* forms;
    int tokens;
};

const LayoutCase kLayouts[] = {
    {EMOTION, "wom.ini", "Sx6 Px12 S Px4 Rx2 Se R", 92},
    {K01, "wsm.ini", "B2 Cx2 Sx3 I Lx3 S Rx3 N G L L N R", 89},
    {K01, "wcm.ini", "S S Cx2 Rx4 N Rx3 Px3 N Px4 N", 69},
    {K01, "wjm.ini", "B Sx6 S S Lx15", 113},
    {K01, "wwm.ini", "B S Ix8 L L", 59},
    {K01, "wim.ini", "B Sx5 Ax2 I L G Qx12", 109},
    {K01, "wpm.ini", "B S S Rx11 Wx11", 72},
    {K02, "wbm.ini", "B Sx5 Lx4 Wx692", 743},
    {K01, "wqm.ini", "B S S G", 22},
    {K01, "wlm.ini", "B Sx3 C G", 34},
    {K01, "wem.ini", "S S B S X", 31},
    {EMOTION, "emotion.ini", "Be Sex3 Rx8 Sex14 W W Rx14", 197},
    {K01, "wam.ini", "Mx16", 80},
    {K01, "wtm.ini", "Mx23 Nx9", 124},
};

struct Record {
    char form;
    std::string name;
    std::vector<int> v;
};

class Reader {
public:
    explicit Reader(std::vector<std::string> t) : m_t(std::move(t)) {}
    bool Word(std::string* w) {
        if (m_at >= m_t.size()) return false;
        *w = m_t[m_at++];
        return true;
    }
    bool Ints(int n, std::vector<int>* out) {
        for (int i = 0; i < n; ++i) {
            std::string w;
            bool ok = false;
            if (!Word(&w)) return false;
            out->push_back(ToInt(w, &ok));
            if (!ok) return false;
        }
        return true;
    }
    size_t Left() const { return m_t.size() - m_at; }

private:
    std::vector<std::string> m_t;
    size_t m_at = 0;
};

// Reads and checks one record; a failure names the record.
void CheckRecord(Reader& in, char form, Archive pictures, int index, std::vector<Record>* out) {
    SCOPED_TRACE("record " + std::to_string(index + 1) + " (" + form + ")");
    static const std::map<char, int> numbers = {{'L', 4}, {'R', 4}, {'Q', 4}, {'G', 5}, {'P', 2}, {'N', 1}};
    Record r{form, "", {}};
    auto c = numbers.find(form);
    if (c != numbers.end()) {
        ASSERT_TRUE(in.Ints(c->second, &r.v)) << "numbers expected";
        out->push_back(r);
        return;
    }
    ASSERT_TRUE(in.Word(&r.name));
    if (form == 'W') {
        out->push_back(r);
        return;
    }
    const int extra = form == 'B' || form == 'I' || form == 'M' ? 0 : form == 'X' ? 3 : 1;
    ASSERT_TRUE(in.Ints(4 + extra, &r.v)) << "numbers expected after " << r.name;
    platform::Bitmap bmp = Picture(pictures, r.name);
    ASSERT_FALSE(bmp.Empty()) << r.name << " is missing from " << ArchiveFile(pictures);
    out->push_back(r);
    if (form == 'M') return;  // menu records cut their pictures from a strip
    const int w = r.v[2] - r.v[0], h = r.v[3] - r.v[1];
    const int frames = form == 'S' || form == 'X' ? r.v[4] : form == 'C' ? 2 : 1;
    ASSERT_GE(frames, 1);
    EXPECT_EQ(bmp.width, w * frames) << r.name;
    EXPECT_EQ(bmp.height, h) << r.name;
}

std::vector<Record> ReadLayout(const LayoutCase& c) {
    Reader in(Tokens(c.archive, c.name));
    std::vector<Record> records;
    std::istringstream forms(c.forms);
    std::string item;
    int index = 0;
    while (forms >> item) {
        char form = item[0];
        size_t at = 1;
        Archive pictures = K01;
        if (at < item.size() && (item[at] == '2' || item[at] == 'e')) pictures = item[at++] == '2' ? K02 : EMOTION;
        int repeat = at < item.size() && item[at] == 'x' ? std::stoi(item.substr(at + 1)) : 1;
        for (int i = 0; i < repeat; ++i) {
            CheckRecord(in, form, pictures, index++, &records);
            if (::testing::Test::HasFatalFailure()) return records;
        }
    }
    EXPECT_EQ(in.Left(), 0u) << "tokens after the last record";
    return records;
}

}  // namespace

TEST(ResourceLayouts, EveryLayoutReadsRecordByRecord) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(std::string(ArchiveFile(c.archive)) + " " + c.name);
        EXPECT_EQ(Tokens(c.archive, c.name).size(), size_t(c.tokens));
        ReadLayout(c);
    }
}

// The action bar's 14 buttons and the tile menu's highlights, titles and boxes are cut from
// one strip each, from the top down.
TEST(ResourceLayouts, MenuStripsHoldEveryCut) {
    std::vector<Record> wam = ReadLayout(kLayouts[12]);
    ASSERT_EQ(wam.size(), 16u);
    platform::Bitmap strip = Picture(K01, wam[1].name);
    int y = 0;
    for (int i = 2; i < 16; ++i) {
        EXPECT_LE(wam[i].v[2], strip.width);
        y += wam[i].v[3];
    }
    EXPECT_LE(y, strip.height);
    EXPECT_EQ(wam[1].v[2], strip.width);
    EXPECT_EQ(wam[1].v[3], strip.height);

    std::vector<Record> wtm = ReadLayout(kLayouts[13]);
    ASSERT_EQ(wtm.size(), 32u);
    strip = Picture(K01, wtm[4].name);
    int cut = wtm[5].v[3] + wtm[6].v[3] + wtm[7].v[3] + wtm[8].v[3] + wtm[13].v[3] + wtm[22].v[3];
    EXPECT_LE(cut, strip.height);
    for (int i = 5; i < 23; ++i) EXPECT_LE(wtm[i].v[2], strip.width) << "record " << i + 1;
}

// Links from the layouts to other files: the score rows' pool holds one caption row per
// limited fan item and three more; the emotion tip picture comes from the second archive.
TEST(ResourceLayouts, LayoutsMatchTheFilesTheyNeed) {
    std::vector<Record> wsm = ReadLayout(kLayouts[1]);
    ASSERT_EQ(wsm.size(), 20u);
    std::vector<std::string> limits = Tokens(K01, "scorelimit.scr");
    ASSERT_EQ(limits.size(), 158u);
    int rows = 0;
    for (size_t i = 79; i < 158; ++i) {
        int v = ToInt(limits[i]);
        if (v > 0 && v < 999) ++rows;
    }
    const int rowHeight = wsm[15].v[3] - wsm[15].v[1];
    EXPECT_EQ(Picture(K01, wsm[6].name).height, (rows + 3) * rowHeight);
    EXPECT_EQ(wsm[10].v[4], 11) << "digits 0-9 and a blank";

    std::vector<Record> emo = ReadLayout(kLayouts[11]);
    ASSERT_EQ(emo.size(), 42u);
    EXPECT_FALSE(Picture(K02, emo[27].name).Empty());
    EXPECT_NE(emo[26].name.find(".wav"), std::string::npos);
}
