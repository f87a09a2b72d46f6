// What env.ini, the stored settings and the zone name choose at start-up.
#include <cstring>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "frame/FrameTexts.h"
#include "frame/ZoneBackground.h"
#include "support/Files.h"

namespace {

// Builds a short silent sound in memory: PCM, one channel, 22050 samples per second of 2 bytes
// each, hence 44100 bytes per second, with 200 bytes of data.
std::string Wave() {
    std::string w = "RIFF____WAVEfmt ";
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine: 22050 is
    // 0x5622 and goes out as 22 56.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w += char(v >> (8 * i)); };
    auto put16 = [&](uint16_t v) { w += char(v), w += char(v >> 8); };
    put32(16), put16(1), put16(1), put32(22050), put32(44100), put16(2), put16(16);
    w += "data";
    put32(200);
    w += std::string(200, '\0');
    std::memcpy(&w[4], "\xE4\0\0\0", 4);
    return w;
}

// The display mode a test pretends to have: which of the two works.
bool g_emulationWorks = true, g_hardwareWorks = true;
// ProbeDisplayMode is a plain function pointer and cannot hold a capturing lambda, so the
// pretended results are kept in globals.
bool Probe(bool emulation) { return emulation ? g_emulationWorks : g_hardwareWorks; }

class EnvironmentTest : public FrameTest {
protected:
    // The tests here call Start() themselves instead of StartedUp(), so the archives must be
    // written beforehand.
    EnvironmentTest() { WriteArchives(); }
    ~EnvironmentTest() override {
        // The probe is static and outlives the fixture; left in place, it would decide the display
        // mode for later tests in the same process.
        CMainFrame::ProbeDisplayMode = previousProbe;
        g_emulationWorks = g_hardwareWorks = true;
    }
    bool (*previousProbe)(bool) = CMainFrame::ProbeDisplayMode;
};

// A box appears only when the wanted mode fails. Yes to the offered other mode adds the reminder
// and the frame is made; No leaves just the question and no frame. When both modes fail there is
// nothing to offer, so one box reports it and no answer is needed.
TEST_F(EnvironmentTest, DisplayModeBoxesOnlyWhenTheWantedModeFails) {
    struct Row {
        const char* env;        // resource\env.ini
        const char* parentEnv;  // ..\env.ini
        bool emulationWorks, hardwareWorks;
        std::vector<int> answers;
        std::vector<std::string> boxes;
        bool made;
    } rows[] = {
        {"", "", true, true, {}, {}, true},
        {"Emulation=OFF\n", "", true, false, {}, {}, true},  // only "off" wants hardware
        {"", "Emulation=off\n", true, false, {IDYES}, {texts::TRY_EMULATION, texts::REMIND_HALL_SETTING}, true},
        {"", "", false, true, {IDYES}, {texts::TRY_HARDWARE, texts::REMIND_HALL_SETTING}, true},
        {"", "", false, true, {IDNO}, {texts::TRY_HARDWARE}, false},
        {"", "", false, false, {}, {texts::NO_DIRECTDRAW}, false},
    };
    CMainFrame::ProbeDisplayMode = &Probe;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.env) + "|" + r.parentEnv);
        testsupport::WriteFile(root / "hall/kova/resource/env.ini", r.env);
        testsupport::WriteFile(root / "hall/env.ini", r.parentEnv);
        g_emulationWorks = r.emulationWorks, g_hardwareWorks = r.hardwareWorks;
        h.boxes.Clear();
        // The answers must be queued before Start(), because the boxes come up inside it.
        h.boxes.Script(r.answers);
        EXPECT_EQ(Start(), r.made);
        EXPECT_EQ(h.BoxTexts(), r.boxes);
        if (app->Frame()) Close();
        app.reset();
        // The closed frame has deleted itself, so the old pointer must not be carried into the
        // next row.
        frame = nullptr;
    }
}

TEST_F(EnvironmentTest, SoundIsOnUnlessEnvIniSaysOffOrTheTestSoundCannotStart) {
    testsupport::WriteFile(root / "hall/kova/sound/m04.wav", Wave());
    struct Row {
        std::string env;
        bool sound;
    } rows[] = {{"", true}, {"Sound=off\n", false}, {"Sound=OFF\n", true},
                {"Sound=" + std::string(5000, 'x') + "\n", true}};  // longer than any buffer
    for (const Row& r : rows) {
        // Cuts the label short, since one row's setting is over 5000 characters long.
        SCOPED_TRACE(r.env.substr(0, 12));
        testsupport::WriteFile(root / "hall/kova/resource/env.ini", r.env);
        ASSERT_TRUE(Start());
        std::vector<std::string> music;
        // Set between Start() and Settle(), because the music is requested while the posted
        // start-up steps run. m01.wav is not written by this test; only its name is recorded.
        frame->m_Hooks.PlayBGM = [&](CMainFrame&, const char* wave) { music.push_back(wave); };
        Settle();
        ASSERT_TRUE(frame->m_fInitialized.IsSet());
        EXPECT_EQ(frame->m_fSound.IsSet(), r.sound);
        // The sound object must exist exactly when the sound flag is set.
        EXPECT_EQ(frame->m_pSound.empty(), !r.sound);
        EXPECT_EQ(music, r.sound ? std::vector<std::string>{"sound\\m01.wav"} : std::vector<std::string>{});
        if (r.sound) {
            EXPECT_EQ(frame->m_nSoundPan[1], 5000);
            EXPECT_EQ(frame->m_nSoundVolume[2], -500);
        }
        Close();
        app.reset();
    }
}

TEST_F(EnvironmentTest, TheCursorSettingZeroShowsTheSpriteCursor) {
    // With 1 the display's own cursor stays visible, with 0 it is hidden. The settings are written
    // before each start because they are read during it.
    for (int cursor : {1, 0}) {
        WriteSettings("[Setting]\nCursor=" + std::to_string(cursor) + "\n");
        ASSERT_TRUE(Start());
        Settle();
        EXPECT_EQ(h.display.CursorVisible(), cursor != 0) << cursor;
        Close();
        app.reset();
    }
}

// The zone name must contain the whole prefix: "新手區" gets its own image, while the shorter "新手"
// falls back to back.bmp. Text after the prefix does not matter, and an empty or null name also
// gets the default.
TEST(ZoneBackground, FirstPrefixThatMatches) {
    struct Row {
        const char* zone;
        const char* image;
        bool archive;
    } rows[] = {
        {"豪賭區一廳", "resource\\backgamble.bmp", true}, {"新手區", "resource\\backnewbie.bmp", false},
        {"特訓區x", "resource\\backtrain.bmp", true},     {"新手", "resource\\back.bmp", true},
        {"", "resource\\back.bmp", true},                {nullptr, "resource\\back.bmp", true},
    };
    for (const Row& r : rows) {
        const ZoneBackground& b = BackgroundForZone(r.zone);
        EXPECT_STREQ(b.image, r.image) << (r.zone ? r.zone : "null");
        EXPECT_EQ(b.fromArchive, r.archive);
    }
}

}  // namespace
