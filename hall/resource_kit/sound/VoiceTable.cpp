/*
 * Parses the tab-separated voice list into a VoiceTable and answers look-ups in it.
 * ParseVoiceTable hands the records one by one to a single Reader, which checks each against what
 * was read before and appends it, so a dir record must come before the lines that use its slot.
 * The table is built locally and moved to the caller only when the whole text has passed, so a
 * failure leaves *out as it was.
 */
#include "VoiceTable.h"

#include <set>
#include <sstream>

namespace soundkit {
namespace {

// Empty fields between tabs are kept, but a tab at the very end adds none: "a", tab, "b", tab
// gives two fields. A nonempty line yields at least one field, which Record relies on when it
// reads f[0].
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> f;
    std::string cur;
    std::istringstream in(line);
    while (std::getline(in, cur, '\t')) f.push_back(cur);
    return f;
}

// "-" is -1; otherwise digits only, within lo..hi.
bool Number(const std::string& s, int lo, int hi, bool dashAllowed, int* out) {
    if (s == "-" && dashAllowed) return *out = -1, true;
    // Six digits are at most 999999, so stoi below can neither overflow nor throw.
    if (s.empty() || s.size() > 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    const int v = std::stoi(s);
    if (v < lo || v > hi) return false;
    *out = v;
    return true;
}

// Accepts a single path component only, so a folder or file name from the list cannot lead out of
// its place in the tree.
bool Plain(const std::string& s) {
    return !s.empty() && s.find(' ') == std::string::npos && s.find('/') == std::string::npos &&
           s.find('\\') == std::string::npos && s != "." && s != "..";
}

// An empty string counts as blank too, so this also rejects missing names and texts.
bool HasBlank(const std::string& s) { return s.empty() || s.find(' ') != std::string::npos; }

struct KindInfo {
    const char* name;
    LineKind kind;
    bool slot;     // has bank and tone
    int maxIndex;  // largest index
};

// The largest index is inclusive: phrases run 0..15. SettingsFor divides the phrase index by 4 to
// pick one of four rows, so raising that limit needs more rows there.
const KindInfo kKinds[] = {
    {"emotion", LineKind::Emotion, false, 3},    {"phrase", LineKind::Phrase, true, 15},
    {"action", LineKind::Action, true, 8},       {"tile", LineKind::Tile, true, 82},
    {"picture", LineKind::Picture, false, 10},   {"emotionsound", LineKind::EmotionSound, false, 0},
};

class Reader {
public:
    explicit Reader(VoiceTable* table) : m_Table(table) {}

    bool Record(const std::vector<std::string>& f, std::string* why) {
        if (f[0] == "dir") return Slot(f, why);
        for (const KindInfo& k : kKinds)
            if (f[0] == k.name) return Line(k, f, why);
        return Fail(why, "unknown kind \"" + f[0] + "\"");
    }

private:
    static bool Fail(std::string* why, const std::string& text) {
        *why = text;
        return false;
    }

    bool Slot(const std::vector<std::string>& f, std::string* why) {
        VoiceSlot s;
        if (f.size() != 9) return Fail(why, "a dir record has 9 fields");
        if (!Number(f[1], 0, 1, false, &s.bank) || !Number(f[2], 0, 3, false, &s.tone))
            return Fail(why, "bank 0..1 and tone 0..3");
        if (m_Table->Slot(s.bank, s.tone)) return Fail(why, "voice slot named twice");
        s.dir = f[4];
        s.name = f[5];
        s.voice = f[6];
        if (!Plain(s.dir) || HasBlank(s.name) || !Plain(s.voice)) return Fail(why, "bad folder, name or voice");
        if (!Number(f[7], 0, 99, false, &s.pitch) || !Number(f[8], 80, 450, false, &s.speed))
            return Fail(why, "pitch 0..99 and speed 80..450");
        // The slash at the end keeps folders apart from file names in the shared set: a picture
        // file may be called "man1" although "man1/" is a folder.
        if (!m_Paths.insert(s.dir + "/").second) return Fail(why, "folder named twice");
        m_Table->slots.push_back(s);
        return true;
    }

    bool Line(const KindInfo& k, const std::vector<std::string>& f, std::string* why) {
        VoiceLine l;
        l.kind = k.kind;
        if (f.size() != 6) return Fail(why, "a record has 6 fields");
        // Kinds without a slot may write "-", and the last condition makes it compulsory: a
        // picture with bank 0 is refused, and so is a tile with "-".
        if (!Number(f[1], 0, 1, !k.slot, &l.bank) || !Number(f[2], 0, 3, !k.slot, &l.tone) ||
            (!k.slot && (l.bank != -1 || l.tone != -1)))
            return Fail(why, "bank and tone out of range");
        if (!Number(f[3], 0, k.maxIndex, false, &l.index)) return Fail(why, "index out of range");
        // With the slot known to exist, Path below gives a nonempty path for these kinds.
        if (k.slot && !m_Table->Slot(l.bank, l.tone)) return Fail(why, "no dir record for this bank and tone");
        l.file = f[4];
        l.text = f[5];
        // An emotion is only a name, so its file field must be "-"; the other kinds need a real
        // file name.
        if (l.kind == LineKind::Emotion ? l.file != "-" : !Plain(l.file)) return Fail(why, "bad file name");
        if (HasBlank(l.text)) return Fail(why, "a text is one word");
        const std::string path = m_Table->Path(l);
        // Emotions have an empty path and skip the set; otherwise the second one would count as a
        // duplicate.
        if (!path.empty() && !m_Paths.insert(path).second) return Fail(why, "file named twice: " + path);
        m_Table->lines.push_back(l);
        return true;
    }

    VoiceTable* m_Table;
    // Folders and file paths seen so far; it must last for the whole text for repeats to be found.
    std::set<std::string> m_Paths;
};

}  // namespace

// The pointer leads into slots, so it holds only until that vector grows or the table goes away.
const VoiceSlot* VoiceTable::Slot(int bank, int tone) const {
    for (const VoiceSlot& s : slots)
        if (s.bank == bank && s.tone == tone) return &s;
    return nullptr;
}

std::string VoiceTable::Path(const VoiceLine& line) const {
    switch (line.kind) {
        case LineKind::Emotion: return std::string();
        case LineKind::Picture:
        case LineKind::EmotionSound: return line.file;
        default: break;
    }
    const VoiceSlot* s = Slot(line.bank, line.tone);
    return s ? s->dir + "/" + line.file + ".WAV" : std::string();
}

bool VoiceTable::Spoken(LineKind kind) { return kind != LineKind::Emotion && kind != LineKind::EmotionSound; }

bool ParseVoiceTable(const std::string& text, VoiceTable* out, std::string* error) {
    VoiceTable table;
    Reader reader(&table);
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the line in a
    // text editor.
    for (int number = 1; std::getline(in, line); ++number) {
        // getline leaves the carriage return of a CRLF ending in place, where it would become part
        // of the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string why;
        if (!reader.Record(Fields(line), &why)) {
            *error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    *out = std::move(table);
    return true;
}

}  // namespace soundkit
