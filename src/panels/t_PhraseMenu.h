// The phrase panel (the own voice's phrases chosen by tone, emotion and index and sent) and
// the voice tables of the table: per voice bank and tone a directory of phrase, action-call
// and tile-call waves with the texts of the phrases and calls.
#pragma once

#include <map>
#include <string>

#include "foundation/Flag.h"
#include "foundation/OwnerPtr.h"
#include "panels/PanelKit.h"
#include "widgets/GLButton.h"
#include "widgets/GLImage.h"
#include "widgets/GLLabel.h"

class t_PhraseMenu {
public:
    static constexpr int kPhrases = 128;
    static constexpr int kActions = 72;
    static constexpr int kSlots = 8;

    panels::BuildStatus Build(const char* text, const panels::BuildContext& ctx);

    void SetHotKeyLabel();
    void Show();
    void Hide();
    void BringToTop();
    void NextTone();
    void NextEmotion();
    void NextIndex();
    // The own selection's phrase number.
    int PhraseNumber() const;
    // Hot key 1..8, plus 8 with Shift: the selection of that phrase.
    void SelectHotkey(int key);

    // Lookups of the voice tables; "" for what lies outside the tables.
    const char* GetPhraseWave(int seat, int n);
    const char* GetPhraseText(int seat, int n);
    const char* GetActionWave(int bank, int tone, int action) const;
    const char* GetActionText(int bank, int tone, int action) const;
    const char* GetSeatActionWave(int seat, int action) const;
    const char* GetSeatActionText(int seat, int action) const;
    const char* GetSeatTileWave(int seat, int kind);
    void SetSeatBank(int seat, int bank);
    void SetSeatTone(int seat, int tone);
    BOOL SeatToneSet(int seat) const { return seat >= 0 && seat < 4 && m_fSeatTone[seat].IsSet(); }

    int m_nBank = 0;
    int m_nTone = 0;
    int m_nEmotion = 0;
    int m_nIndex = 0;
    t_OwnerPtr<GLImage> m_pBack;
    t_OwnerPtr<GLButton> m_pTone, m_pEmotion, m_pIndex, m_pPlay, m_pExit;
    t_OwnerPtr<GLLabel> m_pToneName, m_pEmotionName, m_pIndexName, m_pHotKey;
    GLScreen* m_pScreen = nullptr;
    BYTE m_bShown = 0;
    std::string m_strVoiceDir[kSlots];
    std::string m_strToneName[kSlots];
    std::string m_strEmotionName[4];
    std::string m_strPhraseText[kPhrases];
    std::string m_strPhraseWave[kPhrases];
    std::string m_strActionWave[kActions];
    std::string m_strActionText[kActions];
    std::map<int, std::string> m_mapTileWave[kSlots];
    int m_nSeatBank[4] = {0, 0, 0, 0};
    int m_nSeatTone[4] = {0, 0, 0, 0};
    t_Flag m_fSeatTone[4];
    char m_szHotKey[128] = {};

private:
    // Phrase number n folded into the table (-1 for none); its tone in *tone.
    static int Decode(int n, int* tone);
    static int Action(int bank, int tone, int action);
    GLObject* Widget(int i) const;
};
