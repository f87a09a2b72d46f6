/*
 * Exercises sprite drawing, sound playback, error reporting and input polling with pictures,
 * sounds and events that the tests make themselves. Sprites are drawn onto a small surface whose
 * pixels are then compared with a baseline. Sounds go through a mixer that the tests move on by
 * rendering frames, so playing positions can be checked without waiting. Error boxes are recorded
 * and answered from a script, while quit requests are read back from the thread's message queue.
 * Input is pushed as events and each poll moves the key states one step, so the order of polls
 * matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "DeviceFixture.h"
#include "cdx/CDXErrorCodes.h"
#include "cdx/CDXErrorNames.h"
#include "cdx/CDXErrorReport.h"
#include "cdx/CDXInputDevice.h"
#include "cdx/CDXSound.h"
#include "cdx/CDXSprite.h"
#include "platform/Bitmap.h"
#include "platform/MessageQueue.h"
#include "platform/Mixer.h"
#include "platform/SurfaceOps.h"
#include "platform/headless/InputHeadless.h"
#include "support/ArchiveWriter.h"
#include "support/Files.h"
#include "support/Headless.h"

using platform::InputEvent;
using platform::Key;

namespace {

// A strip of w x h whose pixel (x, y) has the colour x + 256 * y (24-bit picture).
void WriteStrip(const char* name, int w, int h) {
    platform::Bitmap b;
    b.width = w;
    b.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.pixels.push_back(uint32_t(x * 8) | uint32_t(y * 8) << 8 | 0x800000u);
    testsupport::WriteFile(name, platform::EncodeBmp24(b));
}

// Builds a mono 16-bit WAV: a 44-byte header, then the samples. The header announces claimed
// frames while only frames are written, which makes a truncated file easy to produce: Wave16(10,
// 100) announces 200 data bytes but holds 20.
archive::Bytes Wave16(size_t frames, size_t claimed) {
    archive::Bytes b(44, 0);
    std::memcpy(b.data(), "RIFF", 4);
    std::memcpy(b.data() + 8, "WAVEfmt ", 8);
    archive::Put32(b, 16, 16);
    b[20] = 1;
    b[22] = 1;                     // mono
    archive::Put32(b, 24, 8000);   // rate
    archive::Put32(b, 28, 16000);
    b[32] = 2;                     // block align
    b[34] = 16;                    // bits
    std::memcpy(b.data() + 36, "data", 4);
    archive::Put32(b, 40, uint32_t(claimed * 2));
    // Growing the vector keeps the header and fills only the new bytes, so each sample is 0x1010
    // and not silence.
    b.resize(44 + frames * 2, 0x10);
    return b;
}

}  // namespace

class CdxSpriteTest : public CdxDeviceTest {};

TEST_F(CdxSpriteTest, FramesAndModes) {
    WriteStrip("strip.bmp", 300, 80);
    cdx::CDXSprite sprite;
    ASSERT_TRUE(sprite.Create(screen.get(), "strip.bmp", 100, 40, 6, TRUE));
    // Frames count from 0, row by row. The strip holds 300 / 100 = 3 columns, so frame 4 is column
    // 1 of row 1 and starts at (100, 40).
    RECT r = sprite.FrameRect(4);
    EXPECT_EQ(100, r.left);
    EXPECT_EQ(40, r.top);
    EXPECT_EQ(200, r.right);
    EXPECT_EQ(80, r.bottom);
    sprite.m_Tile->SetColorKey(platform::GetPixel(*sprite.m_Tile->GetDDS(), 0, 0));

    cdx::CDXSurface dest(screen.get(), 200, 100, 1);
    // Refills the target before each draw and returns a copy of it, so results of different modes
    // can be compared although they share one surface.
    auto drawn = [&](int mode, int x = 0, int y = 0) {
        platform::Fill(*dest.GetDDS(), nullptr, 0x1234);
        sprite.Draw(&dest, x, y, mode);
        return *dest.GetDDS();
    };
    auto same = [](const platform::Surface& a, const platform::Surface& b) {
        return std::memcmp(a.Pixels(), b.Pixels(), a.SizeInBytes()) == 0;
    };
    // The baseline is itself a draw in mode 7. The loop shows that the other listed modes agree
    // with it, and the check on mode 100 shows that a mode which does draw gives a different
    // picture.
    const platform::Surface untouched = drawn(7);
    for (int mode : {7, 11, 99, 106, 121}) EXPECT_TRUE(same(untouched, drawn(mode))) << mode;
    EXPECT_FALSE(same(untouched, drawn(100)));
    // The alpha value weighs the destination: at 0 mode 101 gives the same picture as mode 100, at
    // 256 nothing of the sprite is left, and 300 acts like 256.
    sprite.m_AlphaValue = 0;
    EXPECT_TRUE(same(drawn(100), drawn(101)));
    sprite.m_AlphaValue = 256;
    EXPECT_TRUE(same(untouched, drawn(101)));
    sprite.m_AlphaValue = 300;
    EXPECT_TRUE(same(untouched, drawn(101)));
    // One zero side is enough to make the stretch draw nothing, even with a valid height.
    sprite.m_StretchWidth = 0;
    sprite.m_StretchHeight = 10;
    EXPECT_TRUE(same(untouched, drawn(10)));
    EXPECT_TRUE(same(drawn(100), drawn(120)));  // a bitmap strip has no alpha plane

    // The view offset moves the frame left and up.
    sprite.m_PosX = 30;
    sprite.m_PosY = 20;
    sprite.m_Frame = 0;
    // The arguments are the view offset, so the corner lands at 30 - 10 = 20 and 20 - 5 = 15. That
    // corner pixel has the key colour, so finding it there also shows that mode 0 copies without
    // keying.
    drawn(0, 10, 5);
    EXPECT_EQ(platform::GetPixel(*sprite.m_Tile->GetDDS(), 0, 0), platform::GetPixel(*dest.GetDDS(), 20, 15));
    EXPECT_EQ(0x1234u, platform::GetPixel(*dest.GetDDS(), 19, 15));

    cdx::CDXSprite narrow;
    ASSERT_TRUE(narrow.Create(screen.get(), "strip.bmp", 400, 40, 1, TRUE));  // wider than the strip
    platform::Fill(*dest.GetDDS(), nullptr, 0x1234);
    // 300 / 400 leaves no whole column, yet Create succeeds. Each of these modes therefore has to
    // cope with a sprite that has no complete frame.
    for (int mode : {0, 100, 1, 2, 3, 4, 5, 8, 9, 10, 120}) narrow.Draw(&dest, 0, 0, mode);
    EXPECT_TRUE(same(untouched, *dest.GetDDS()));

    cdx::CDXSprite missing(screen.get(), nullptr, "none.bmp", 10, 10, 1, TRUE);
    EXPECT_EQ("CDXSprite::CDXSprite(CDXScreen *pScreen, none.bmp, int w, int h, int num, BOOL memoryType) fail",
              headless.BoxTexts().back());
    missing.Draw(&dest, 0, 0, 100);  // draws nothing, does not fail
}

// Gives each test a loaded sound device and a half-second file, 4000 frames at 8000 Hz. The mixer
// is declared before the sound that receives its address, so it is destroyed after it.
class CdxSoundTest : public ::testing::Test {
protected:
    testsupport::WorkDir dir{"cdx-tests"};
    testsupport::Headless headless;
    platform::Mixer mixer;
    cdx::CDXSound sound;
    void SetUp() override {
        testsupport::WriteFile("beep.wav", Wave16(4000, 4000));
        ASSERT_TRUE(sound.Create(nullptr, &mixer));
    }
    // Moves the voices on by rendering and throwing away the output; the buffer holds two samples
    // per frame, for left and right.
    void Advance(size_t frames) {
        std::vector<int16_t> out(frames * 2);
        mixer.Render(out.data(), frames);
    }
};

TEST_F(CdxSoundTest, CopiesAndTheOldestRestarts) {
    cdx::CDXSoundBuffer three;
    ASSERT_TRUE(three.Load(&sound, "beep.wav", 3));
    EXPECT_EQ(3, three.GetCopyCount());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(three.Play(0, 0, 0));
        // Spaces out the starts so that copy 0 is the furthest along. At the file's own rate it
        // has used 3000 of its 4000 frames after the loop, so it is still busy.
        Advance(1000);
    }
    size_t pos = 0;
    ASSERT_TRUE(mixer.GetPosition(three.GetVoice(0), &pos));
    EXPECT_GT(pos, 0u);
    EXPECT_TRUE(three.Play(0, 0, 0));  // all three busy: the first copy starts again
    EXPECT_EQ(0, three.GetCurrentCopy());
    ASSERT_TRUE(mixer.GetPosition(three.GetVoice(0), &pos));
    EXPECT_EQ(0u, pos);
    EXPECT_TRUE(mixer.IsPlaying(three.GetVoice(1)));
    EXPECT_TRUE(three.Stop());
    EXPECT_FALSE(mixer.IsPlaying(three.GetVoice(0)));

    cdx::CDXSoundBuffer one;
    ASSERT_TRUE(one.Load(&sound, "beep.wav", 0));
    EXPECT_EQ(1, one.GetCopyCount());
    EXPECT_TRUE(one.Play(1, 0, -500));
    Advance(500);
    // A single copy differs from a set: a busy one refuses to play instead of restarting. The
    // position above 0 shows it was not rewound.
    EXPECT_FALSE(one.Play(0, 0, 0));  // the one copy keeps playing undisturbed
    ASSERT_TRUE(mixer.GetPosition(one.GetVoice(0), &pos));
    EXPECT_GT(pos, 0u);
    cdx::CDXSoundBuffer neg;
    ASSERT_TRUE(neg.Load(&sound, "beep.wav", -3));
    EXPECT_EQ(1, neg.GetCopyCount());
}

TEST_F(CdxSoundTest, FailuresAndSoundOff) {
    cdx::CDXSoundBuffer b;
    EXPECT_FALSE(b.Stop());  // never loaded
    EXPECT_FALSE(b.Play(0, 0, 0));
    // 43 bytes is one short of the 44-byte header, while cut.wav has a whole header but too little
    // data behind it.
    testsupport::WriteFile("short.wav", archive::Bytes(43, 0));
    testsupport::WriteFile("cut.wav", Wave16(10, 100));
    EXPECT_FALSE(b.Load(&sound, "short.wav", 1));
    EXPECT_FALSE(b.Load(&sound, "cut.wav", 1));
    EXPECT_FALSE(b.Load(&sound, "missing.wav", 1));
    EXPECT_FALSE(b.Load(&sound, nullptr, 1));
    // A failed load must not leave a voice behind in the mixer. The same buffer then loads
    // properly further down.
    EXPECT_EQ(0, mixer.VoiceCount());

    cdx::CDXSound never;
    EXPECT_FALSE(b.Load(&never, "beep.wav", 1));  // no device
    ASSERT_TRUE(b.Load(&sound, "beep.wav", 1));
    sound.m_bSoundOff = TRUE;
    // With sound off Play still reports success, so callers need no special case, but the voice
    // stays silent.
    EXPECT_TRUE(b.Play(0, 0, 0));
    EXPECT_FALSE(mixer.IsPlaying(b.GetVoice(0)));
    b.Release();
    EXPECT_EQ(0, mixer.VoiceCount());
}

TEST(CdxErrorReport, NamesAndBoxes) {
    testsupport::Headless rec;
    EXPECT_STREQ("DDERR_SURFACELOST", cdx::DDErrorName(DDERR_SURFACELOST));
    // 0x1C2 is 450, the DirectDraw error number, under the 0x8876 prefix. Each name lookup knows
    // only its own family, hence the unknown results when the codes are swapped.
    EXPECT_EQ(static_cast<HRESULT>(0x887601C2u), DDERR_SURFACELOST);
    EXPECT_STREQ("DSERR_NODRIVER", cdx::DSErrorName(DSERR_NODRIVER));
    EXPECT_STREQ("Unknown Error", cdx::DDErrorName(DSERR_NODRIVER));
    EXPECT_STREQ("Unknown Error", cdx::DSErrorName(DDERR_SURFACELOST));
    EXPECT_STREQ("DDERR_GENERIC", cdx::DDErrorName(E_FAIL));

    platform::MessageQueue& q = platform::MessageQueue::ForThisThread();
    // Empties the queue while looking, so each call reports only the quit requests posted since
    // the one before.
    auto quitPosted = [&q] {
        platform::QueuedMessage m;
        bool any = false;
        while (q.Peek(m, true)) any |= m.msg.message == WM_QUIT;
        return any;
    };
    cdx::ReportDDError(DDERR_SURFACELOST, nullptr, "cdx\\cdxscreen", 225);
    EXPECT_TRUE(quitPosted());
    // The answers are used in order: Yes for the direct report, which continues without a quit,
    // then No for the box raised by Create below.
    rec.boxes.Script({IDYES, IDNO});
    EXPECT_TRUE(cdx::ReportDSError(DSERR_NODRIVER, nullptr));
    EXPECT_FALSE(quitPosted());
    cdx::CDXSound s;
    EXPECT_TRUE(s.Create(nullptr, nullptr));  // no device: the user says No
    EXPECT_TRUE(s.m_bSoundOff);
    EXPECT_TRUE(quitPosted());
    auto all = rec.boxes.Boxes();
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ("DirectDraw Error DDERR_SURFACELOST\nFILE: cdx\\cdxscreen\nLINE: 225", all[0].text);
    EXPECT_EQ("Error", all[0].caption);
    EXPECT_EQ(MB_OK, all[0].type);
    EXPECT_EQ("DirectSound Error 'DSERR_NODRIVER.'\nContinue with Sound turned off?", all[1].text);
    EXPECT_EQ(UINT(MB_YESNO), all[1].type);
}

class CdxInputTest : public ::testing::Test {
protected:
    testsupport::Headless headless;
    // Refers to the input inside headless, so headless has to be declared first.
    platform::HeadlessInput& input = headless.input;
    cdx::CDXInputDevice device;
    void Poll(const std::vector<InputEvent>& events = {}) {
        input.Push(events);
        input.Pump();
        device.Update();
    }
};

TEST_F(CdxInputTest, KeyNumbersAndStates) {
    ASSERT_TRUE(device.Create(&input, TRUE));
    device.EnableDevices(TRUE, TRUE, FALSE);
    std::vector<WORD> a;
    Poll({InputEvent::KeyEvent(Key::A, true)});
    a.push_back(device.GetKeyState(97));
    Poll();
    a.push_back(device.GetKeyState(97));
    Poll();
    a.push_back(device.GetKeyState(97));
    Poll({InputEvent::KeyEvent(Key::A, false)});
    a.push_back(device.GetKeyState(97));
    Poll();
    a.push_back(device.GetKeyState(97));
    // The values read as two bits, 2 for down in this poll and 1 for down in the poll before:
    // press 2, held 3, release 1, idle 0.
    EXPECT_EQ((std::vector<WORD>{2, 3, 3, 1, 0}), a);
    EXPECT_EQ(0, device.GetKeyState(65));
    EXPECT_EQ(0, device.GetKeyState(300));
    EXPECT_EQ(0, device.GetKeyState(-1));

    struct { Key key; int code; } table[] = {{Key::F12, 149}, {Key::PrintScreen, 175}, {Key::KpEnter, 160},
                                             {Key::Enter, 13}, {Key::Escape, 27}, {Key::LShift, 128},
                                             {Key::Kp9, 171}, {Key::CapsLock, 173}, {Key::Grave, 96}};
    for (auto& k : table) {
        // Press and release go in separate polls, since the state 2 is seen only in the poll where
        // the key goes down.
        Poll({InputEvent::KeyEvent(k.key, true)});
        EXPECT_EQ(2, device.GetKeyState(k.code)) << k.code;
        Poll({InputEvent::KeyEvent(k.key, false)});
    }
    EXPECT_EQ(0, cdx::KeyCodeOfScan(platform::dik::PAUSE));  // a key with no number

    Poll({InputEvent::Button(0, true, 5, 5), InputEvent::Button(2, true, 5, 5)});
    // Mouse buttons are numbered from 256, so button 2 is 258 and the untouched button 1 stays 0.
    EXPECT_EQ(2, device.GetKeyState(256));
    EXPECT_EQ(0, device.GetKeyState(257));
    EXPECT_EQ(2, device.GetKeyState(258));
    for (int k = 260; k < 270; ++k) EXPECT_EQ(0, device.GetKeyState(k));  // no joystick
}

TEST_F(CdxInputTest, FailedReadsAndJoystick) {
    input.Push({InputEvent::JoystickPlugged(true)});
    input.Pump();
    ASSERT_TRUE(device.Create(&input, TRUE));
    device.EnableDevices(TRUE, TRUE, FALSE);
    Poll({InputEvent::Joystick(3, true)});
    EXPECT_EQ(0, device.GetKeyState(263));  // switched off: not read
    device.EnableDevices(TRUE, TRUE, TRUE);
    Poll();
    // The press made while the joystick was off was never recorded, so the first poll that reads
    // it sees a new press, 2. Button 3 maps to 260 + 3.
    EXPECT_EQ(2, device.GetKeyState(263));

    Poll({InputEvent::Button(0, true, 1, 1)});
    EXPECT_EQ(2, device.GetKeyState(256));
    Poll({InputEvent::Focus(false)});  // the keyboard read fails: the poll ends there
    // A complete poll would have turned the held button from 2 into 3. It stays 2 because the
    // mouse is not reached after the keyboard fails.
    EXPECT_EQ(2, device.GetKeyState(256));
    Poll({InputEvent::Focus(true), InputEvent::KeyEvent(Key::Space, true)});
    EXPECT_EQ(2, device.GetKeyState(32));
    device.ClearKeyState();
    EXPECT_EQ(0, device.GetKeyState(32));

    cdx::CDXInputDevice none;
    EXPECT_FALSE(none.Create(nullptr, TRUE));
}
