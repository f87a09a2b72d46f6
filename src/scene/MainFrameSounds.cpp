// The game's sound channels: one for general effects, one for the music, and per screen
// position one for table effects, one for the tile called on a discard and one for voices.
// Each play loads a fresh buffer into its channel, cutting off what played there.
#include <cstring>
#include <new>

#include "frame/CMainFrame.h"

namespace {

bool Valid(int pos) { return pos >= 0 && pos < 4; }

// Rows of the settings: background music, table effects.
namespace scene_sound {
enum Row { BGM = 0, TABLE = 1 };
}

bool PlayOn(CMainFrame& f, t_OwnerPtr<cdx::CDXSoundBuffer>& channel, const char* file, DWORD flags, int pan,
            int volume, const char* failText) {
    if (!file || f.m_pSound.empty()) return false;
    channel.Assign(new (std::nothrow) cdx::CDXSoundBuffer());
    if (channel.empty()) {
        f.FailStep(failText);
        return false;
    }
    if (!channel->Load(f.m_pSound.get(), file, 1)) return false;
    return channel->Play(flags, pan, volume) != FALSE;
}

void StopChannel(const CMainFrame& f, t_OwnerPtr<cdx::CDXSoundBuffer>& channel) {
    if (f.m_fSound.IsSet() && !channel.empty()) channel->Stop();
}

}  // namespace

void CMainFrame::PlaySound(const char* file) {
    if (m_fSound.IsClear() || *Settings().values[scene_sound::TABLE] == 0) return;
    PlayOn(*this, m_pSoundBuffer, file, 0, 0, 0, "Failed to create CDXSoundBuffer m_pSoundBuffer");
}

void CMainFrame::PlayObjectSound(int pos, const char* file) {
    if (!Valid(pos) || m_fSound.IsClear() || *Settings().values[scene_sound::TABLE] == 0) return;
    PlayOn(*this, m_pObjectBuffer[pos], file, 0, m_nSoundPan[pos], m_nSoundVolume[pos],
           "Failed to create CDXSoundBuffer m_pObjectBuffer[pos]");
}

void CMainFrame::PlayDropSound(int pos, const char* file) {
    if (!Valid(pos) || m_fSound.IsClear() || *Settings().values[scene_sound::TABLE] == 0) return;
    PlayOn(*this, m_pDropBuffer[pos], file, 0, m_nSoundPan[pos], m_nSoundVolume[pos],
           "Failed to create CDXSoundBuffer m_pDropBuffer[pos]");
}

void CMainFrame::PlayPhraseSound(int pos, const char* file) {
    if (!Valid(pos) || m_fSound.IsClear()) return;
    PlayOn(*this, m_pPhraseBuffer[pos], file, 0, m_nSoundPan[pos], m_nSoundVolume[pos],
           "Failed to create CDXSoundBuffer m_pPhraseBuffer[pos]");
}

void CMainFrame::PlayBGM(const char* file) {
    if (m_fSound.IsClear() || *Settings().values[scene_sound::BGM] == 0) return;
    PlayOn(*this, m_pBGMBuffer, file, 1, 0, -1000, "Failed to create CDXSoundBuffer m_pBGMBuffer");
}

void CMainFrame::PlayRoomBGM() {
    // The high-stake rooms have music of their own; the name is compared as Big5 bytes.
    static const char kHighStakes[] = "豪賭區";
    bool high = std::strncmp(m_ParaServer.Location, kHighStakes, sizeof kHighStakes - 1) == 0;
    PlayBGM(high ? "sound\\bgm01.wav" : "sound\\bgm02.wav");
}

void CMainFrame::StopSound() { StopChannel(*this, m_pSoundBuffer); }
void CMainFrame::StopBGM() { StopChannel(*this, m_pBGMBuffer); }
void CMainFrame::StopObjectSound(int pos) {
    if (Valid(pos)) StopChannel(*this, m_pObjectBuffer[pos]);
}
void CMainFrame::StopDropSound(int pos) {
    if (Valid(pos)) StopChannel(*this, m_pDropBuffer[pos]);
}
void CMainFrame::StopPhraseSound(int pos) {
    if (Valid(pos)) StopChannel(*this, m_pPhraseBuffer[pos]);
}

void CMainFrame::StopAllSounds() {
    StopSound();
    StopBGM();
    for (int p = 0; p < 4; ++p) {
        StopObjectSound(p);
        StopDropSound(p);
        StopPhraseSound(p);
    }
    m_pSoundBuffer.Release();
    m_pBGMBuffer.Release();
    for (int p = 0; p < 4; ++p) {
        m_pObjectBuffer[p].Release();
        m_pDropBuffer[p].Release();
        m_pPhraseBuffer[p].Release();
    }
    m_pSound.Release();
}
