/*
 * Fills the phrase panel and its voice tables from one layout text, then serves lookups by number.
 * Bank, tone, emotion and index make up the panel's own selection; the Next methods step one of
 * them and refresh the labels. For the table's seats, an incoming phrase number is split by
 * Decode, which also yields the tone remembered for that seat. The seat's later action and tile
 * calls use that tone together with its bank. Build has to succeed before the lookups return
 * anything from the layout.
 */
#include "panels/t_PhraseMenu.h"

#include <cstdio>

#include "panels/PanelLayouts.h"
#include "panels/PanelLog.h"
#include "panels/PanelText.h"

using namespace panels;

namespace {

std::string WavePath(const std::string& dir, const std::string& file) { return "sound\\" + dir + "\\" + file + ".WAV"; }

}  // namespace

// Stops at the first widget that cannot be made, before the string tables are filled. m_pScreen is
// assigned last, so it changes only when the whole build succeeds.
BuildStatus t_PhraseMenu::Build(const char* text, const BuildContext& ctx) {
    PhraseLayout l;
    if (!PhraseLayout::Parse(text, &l)) return LayoutFailure(text, "resource\\wbm.ini");
    GLScreen* sc = ctx.screen;
    GLResource* a = ctx.res01;  // the widgets' pictures lie in the first archive
    // Apart from the background's own rectangle, the layout's positions are relative to the
    // background, so its corner is added to each of them.
    const POINT o{l.back.rc.left, l.back.rc.top};
    if (!Make(m_pBack, GLBaseID(0), sc, l.back.rc, a, Resource(l.back.name).c_str(), FALSE))
        return CreateFailure("GLImage m_PhraseMenu.m_pBack");
    t_OwnerPtr<GLButton>* buttons[5] = {&m_pTone, &m_pEmotion, &m_pIndex, &m_pPlay, &m_pExit};
    const char* buttonNames[5] = {"GLButton m_PhraseMenu.m_pTone", "GLButton m_PhraseMenu.m_pEmotion",
                                  "GLButton m_PhraseMenu.m_pIndex", "GLButton m_PhraseMenu.m_pPlay",
                                  "GLButton m_PhraseMenu.m_pExit"};
    for (size_t i = 0; i < 5; ++i) {
        const LayoutRecord& r = l.buttons[i];
        if (!Make(*buttons[i], GLBaseID(36 + int(i)), sc, Offset(r.rc, o), a, Resource(r.name).c_str(), r.Width(),
                  r.Height(), r.n, FALSE))
            return CreateFailure(buttonNames[i]);
    }
    t_OwnerPtr<GLLabel>* labels[4] = {&m_pToneName, &m_pEmotionName, &m_pIndexName, &m_pHotKey};
    const char* labelNames[4] = {"GLLabel m_PhraseMenu.m_pToneName", "GLLabel m_PhraseMenu.m_pEmotionName",
                                 "GLLabel m_PhraseMenu.m_pIndexName", "GLLabel m_PhraseMenu.m_pHotKey"};
    for (size_t i = 0; i < 4; ++i)
        if (!Make(*labels[i], GLBaseID(0), sc, Offset(l.labels[i], o), "", 0xFFFFFF, 6, 14, "Arial", FALSE))
            return CreateFailure(labelNames[i]);
    for (int v = 0; v < kSlots; ++v) {
        m_strVoiceDir[v] = l.dirs[size_t(v)];
        m_strToneName[v] = l.toneNames[size_t(v)];
    }
    for (int e = 0; e < 4; ++e) m_strEmotionName[e] = l.emotionNames[size_t(e)];
    // Sixteen phrases belong to each voice slot, and a slot is bank * 4 + tone. Phrase 109 takes
    // its directory from slot 109 / 16 = 6, which is bank 1, tone 2.
    for (int n = 0; n < kPhrases; ++n) {
        m_strPhraseText[n] = l.phraseTexts[size_t(n)];
        m_strPhraseWave[n] = WavePath(m_strVoiceDir[n / 16], l.phraseFiles[size_t(n)]);
    }
    // Nine actions per slot, the same split that Action computes: entry 57 belongs to slot 57 / 9
    // = 6.
    for (int act = 0; act < kActions; ++act) {
        m_strActionText[act] = l.actionTexts[size_t(act)];
        m_strActionWave[act] = WavePath(m_strVoiceDir[act / 9], l.actionFiles[size_t(act)]);
    }
    for (int v = 0; v < kSlots; ++v) {
        // Cleared first so that a second Build leaves no tile kinds of an earlier layout behind.
        m_mapTileWave[v].clear();
        for (int i = 0; i < PhraseLayout::kTiles; ++i)
            m_mapTileWave[v][PhraseLayout::TileKind(i)] = WavePath(m_strVoiceDir[v], l.tileFiles[size_t(v)][size_t(i)]);
    }
    m_pScreen = sc;
    return BuildStatus::Done();
}

// The background comes first in the list, so BringToTop raises it before the buttons and labels
// that lie over it.
GLObject* t_PhraseMenu::Widget(int i) const {
    GLObject* widgets[10] = {m_pBack.get(),     m_pTone.get(),         m_pEmotion.get(),   m_pIndex.get(),
                             m_pPlay.get(),     m_pExit.get(),         m_pToneName.get(),  m_pEmotionName.get(),
                             m_pIndexName.get(), m_pHotKey.get()};
    return i >= 0 && i < 10 ? widgets[i] : nullptr;
}

// Call it after changing the selection by any way other than the Next methods. Tone names are
// stored per voice slot, so the bank counts too, while the emotion names are shared by all slots.
void t_PhraseMenu::SetHotKeyLabel() {
    int n = PhraseNumber();
    int v = m_nBank * 4 + m_nTone;
    if (!m_pToneName.empty() && v >= 0 && v < kSlots) m_pToneName->ChangeText(m_strToneName[v].c_str());
    // The mask keeps the subscript within the four names whatever m_nEmotion holds.
    if (!m_pEmotionName.empty()) m_pEmotionName->ChangeText(m_strEmotionName[m_nEmotion & 3].c_str());
    if (!m_pIndexName.empty() && n >= 0 && n < kPhrases) m_pIndexName->ChangeText(m_strPhraseText[n].c_str());
    std::snprintf(m_szHotKey, sizeof m_szHotKey, "%s", HotKeyText(m_nEmotion, m_nIndex).c_str());
    if (!m_pHotKey.empty()) m_pHotKey->ChangeText(m_szHotKey);
}

void t_PhraseMenu::Show() {
    for (int i = 0; i < 10; ++i) panels::Show(Widget(i));
    m_bShown = 1;
}

void t_PhraseMenu::Hide() {
    for (int i = 0; i < 10; ++i) panels::Hide(Widget(i));
    m_bShown = 0;
}

void t_PhraseMenu::BringToTop() {
    for (int i = 0; i < 10; ++i) ToTop(m_pScreen, Widget(i));
}

void t_PhraseMenu::NextTone() {
    m_nTone = (m_nTone + 1) % 4;
    SetHotKeyLabel();
}

void t_PhraseMenu::NextEmotion() {
    m_nEmotion = (m_nEmotion + 1) % 4;
    SetHotKeyLabel();
}

void t_PhraseMenu::NextIndex() {
    m_nIndex = (m_nIndex + 1) % 4;
    SetHotKeyLabel();
}

// Inverse of Decode for values in range: bank 1, tone 2, emotion 3, index 1 give 64 + 32 + 12 + 1
// = 109.
int t_PhraseMenu::PhraseNumber() const { return m_nBank * 64 + m_nTone * 16 + m_nEmotion * 4 + m_nIndex; }

// Key 7 gives emotion 6 / 4 = 1 and index 6 % 4 = 2. Bank and tone stay as they are, a key outside
// 1 to 16 changes nothing, and the labels are not refreshed here.
void t_PhraseMenu::SelectHotkey(int key) {
    if (key < 1 || key > 16) return;
    m_nEmotion = (key - 1) / 4;
    m_nIndex = (key - 1) % 4;
}

int t_PhraseMenu::Decode(int n, int* tone) {
    if (n < 0) {  // digits beyond an int: no phrase
        panels::PanelLog("phrase %d dropped", n);
        return -1;
    }
    // A bank beyond the two known ones falls back to bank 0 and keeps the rest: 200 has bank 3,
    // tone 0, emotion 2, index 0 and becomes phrase 8.
    int bank = n / 64;
    if (bank >= 2) bank = 0;
    int t = n % 64 / 16, emotion = n % 16 / 4, index = n % 4;
    *tone = t;
    return bank * 64 + t * 16 + emotion * 4 + index;
}

// Besides the lookup, this stores the phrase's tone for the seat and raises the flag read by
// SeatToneSet. The returned pointer leads into the table and holds until Build refills it.
const char* t_PhraseMenu::GetPhraseWave(int seat, int n) {
    int tone = 0, number = Decode(n, &tone);
    if (seat < 0 || seat > 3 || number < 0) return "";
    m_nSeatTone[seat] = tone;
    m_fSeatTone[seat].Set();
    return m_strPhraseWave[number].c_str();
}

// Stores the seat's tone as GetPhraseWave does, but leaves the flag alone.
const char* t_PhraseMenu::GetPhraseText(int seat, int n) {
    int tone = 0, number = Decode(n, &tone);
    if (seat < 0 || seat > 3 || number < 0) return "";
    m_nSeatTone[seat] = tone;
    return m_strPhraseText[number].c_str();
}

// Bank 1, tone 2, action 3 give (4 + 2) * 9 + 3 = 57. The range checks keep the result between 0
// and 71.
int t_PhraseMenu::Action(int bank, int tone, int action) {
    if (bank < 0 || bank > 1 || tone < 0 || tone > 3 || action < 0 || action > 8) return -1;
    return (bank * 4 + tone) * 9 + action;
}

const char* t_PhraseMenu::GetActionWave(int bank, int tone, int action) const {
    int a = Action(bank, tone, action);
    return a < 0 ? "" : m_strActionWave[a].c_str();
}

const char* t_PhraseMenu::GetActionText(int bank, int tone, int action) const {
    int a = Action(bank, tone, action);
    return a < 0 ? "" : m_strActionText[a].c_str();
}

const char* t_PhraseMenu::GetSeatActionWave(int seat, int action) const {
    if (seat < 0 || seat > 3) return "";
    return GetActionWave(m_nSeatBank[seat], m_nSeatTone[seat], action);
}

const char* t_PhraseMenu::GetSeatActionText(int seat, int action) const {
    if (seat < 0 || seat > 3) return "";
    return GetActionText(m_nSeatBank[seat], m_nSeatTone[seat], action);
}

const char* t_PhraseMenu::GetSeatTileWave(int seat, int kind) {
    if (seat < 0 || seat > 3) return "";
    int bank = m_nSeatBank[seat], tone = m_nSeatTone[seat];
    // SetSeatBank and SetSeatTone store values unchecked, so the range is tested here before the
    // slot is used as a subscript.
    if (bank < 0 || bank > 1 || tone < 0 || tone > 3) return "";
    // An unknown kind yields an empty string, and the subscript adds that entry to the map, which
    // is why this method is not const.
    return m_mapTileWave[bank * 4 + tone][kind].c_str();
}

void t_PhraseMenu::SetSeatBank(int seat, int bank) {
    if (seat >= 0 && seat < 4) m_nSeatBank[seat] = bank;
}

void t_PhraseMenu::SetSeatTone(int seat, int tone) {
    if (seat >= 0 && seat < 4) m_nSeatTone[seat] = tone;
}
