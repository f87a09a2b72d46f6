/*
 * Turns script text into a tree of items, one line at a time. Both Open overloads drop the earlier
 * result and hand the bytes to Parse, which strips comments and gives each line to ProcessLine,
 * where the first field picks the handler. A DIALOG line pushes an item on m_stkItem, control
 * lines attach to the top of that stack, and END moves the finished dialog to m_vItems. A refused
 * line stops the parse with FALSE, and what was read before it stays until the next Clear.
 */
#include "foundation/RC.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "platform/ContainedName.h"
#include "platform/FileSystem.h"
#include "foundation/TraceLog.h"

namespace {

// Fields per line, the keyword included, in ITEM_TYPE order; 0: the line is skipped.
const size_t kFieldCount[] = {6, 0, 0, 0, 8, 9, 8, 9, 7};

// Indexed by ITEM_TYPE, like kFieldCount. Each non-zero entry holds bit 0x4 (0x14F7 & 0x4 is 0x4),
// so GetItemCaptionIs considers any item that AddTypeItem makes.
const uint32_t kFieldMask[] = {0x14F7, 0, 0, 0, 0x12FD, 0x1AFD, 0x10FD, 0x13FD, 0x13FD};

struct StyleName {
    const char* szName;
    uint32_t dwValue;
};
const StyleName kStyles[] = {{"IS_TABSTOP", RC::IS_TABSTOP}, {"SS_SHOW", RC::SS_SHOW}, {"SS_HIDE", RC::SS_HIDE}};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits at commas always and at blanks outside double quotes; quotes stay in the
// field; empty fields are dropped. The style splitter uses '|' in place of ','.
std::vector<std::string> SplitFields(const std::string& str, char cAlways) {
    // Example: TEXT "My Box",,5 gives TEXT, "My Box" and 5: the quoted blank stays and the doubled
    // comma adds no field. A value left out thus lowers the count that AddTypeItem checks, while
    // "" still counts as a field of two quotes.
    std::vector<std::string> out;
    std::string cur;
    bool bQuoted = false;
    auto flush = [&] {
        if (!cur.empty()) out.push_back(cur);
        cur.clear();
    };
    for (char c : str) {
        if (c == cAlways) {
            flush();
        } else if (c == '"') {
            bQuoted = !bQuoted;
            cur += c;
        } else if (IsBlank(c) && !bQuoted) {
            flush();
        } else {
            cur += c;
        }
    }
    flush();
    return out;
}

}  // namespace

RC::Text::Text(const char* szText) : pData(szText), nSize(szText ? std::strlen(szText) : 0) {}

// The position of a type keyword is its ITEM_TYPE and its index in kFieldCount and kFieldMask:
// STATIC at 6 matches STATIC_ and 8 fields. Keep all four in the same order.
RC::RC()
    : m_vTypeKeywords{"DIALOG", "MENU", "ACCELERATORS", "ICON", "GRAPHIC", "PUSHBUTTON", "STATIC", "ANIMATION", "TEXT"},
      m_vCaptionKeywords{"CAPTION"},
      m_vBlockKeywords{"BEGIN", "END"} {}

RC::~RC() { Clear(); }

void RC::FreeItem(ITEM* pItem) {
    if (!pItem) return;
    for (ITEM* pSub : pItem->vSubItems) FreeItem(pSub);
    delete pItem;
}

// A dialog sits on m_stkItem until its END and in m_vItems after it, never in both, so each item
// is freed once. Pointers handed out by GetItem are dead afterwards.
void RC::Clear() {
    while (!m_stkItem.empty()) {
        FreeItem(m_stkItem.top());
        m_stkItem.pop();
    }
    while (!m_stkBegin.empty()) m_stkBegin.pop();
    for (ITEM* p : m_vItems) FreeItem(p);
    m_vItems.clear();
}

BOOL RC::Open(const char* szPath) {
    Clear();
    TraceLog(0, "(RC::Open) open file %s", szPath);
    if (!szPath) return FALSE;
    std::string data;
    if (!platform::ReadTextFile(platform::ResolvePath(szPath), data)) {
        TraceLog(0, "(RC::Open) can not open file %s", szPath);
        return FALSE;
    }
    return Parse(data.data(), data.size());
}

BOOL RC::Open(const Text& text) {
    Clear();
    TraceLog(0, "(RC::Open) open text");
    if (!text.pData) return FALSE;
    return Parse(text.pData, text.nSize);
}

BOOL RC::Parse(const char* pData, size_t nSize) {
    std::string line;
    bool bComment = false;
    for (size_t i = 0; i < nSize && pData[i] != '\0'; ++i) {
        char c = pData[i];
        if (c == '\n') {
            if (!line.empty() && !ProcessLine(line)) return FALSE;
            line.clear();
            bComment = false;
        } else if (c == '#') {
            // A # starts a comment even inside quotes, so a caption or file name cannot hold one.
            bComment = true;
        } else if (c != '\r' && !bComment) {
            line += c;
        }
    }
    if (!line.empty() && !ProcessLine(line)) return FALSE;
    return TRUE;
}

BOOL RC::ProcessLine(const std::string& strLine) {
    std::vector<std::string> vToken = SplitLine(strLine);
    // Parse filters out empty lines, so this is a line of blanks or commas alone.
    if (vToken.empty()) {
        TraceLog(0, "(RC::Open) line without field");
        return FALSE;
    }
    int nType = TypeOfKeyword(vToken[0]);
    if (nType >= 0) return AddTypeItem(nType, vToken);
    if (IsCaptionKeyword(vToken[0])) return SetCaption(vToken);
    if (IsBlockKeyword(vToken[0])) return DoBlock(vToken[0] == "BEGIN");
    return TRUE;  // not a keyword: skipped
}

BOOL RC::AddTypeItem(int nType, const std::vector<std::string>& v) {
    size_t nFields = kFieldCount[nType];
    if (nFields == 0) return TRUE;  // MENU, ACCELERATORS, ICON
    if (v.size() != nFields) {
        TraceLog(0, "(RC::Open) %s has %d fields", v[0].c_str(), static_cast<int>(v.size()));
        return FALSE;
    }
    // pItem owns the item until the stack or the tree holds it, so an early return, or a push that
    // throws, still frees it.
    std::unique_ptr<ITEM> pItem(new (std::nothrow) ITEM);
    if (!pItem) throw "Memory allocate fail!";
    pItem->eType = static_cast<ITEM_TYPE>(nType);
    pItem->dwMask = kFieldMask[nType];
    if (nType == DIALOG_) {
        pItem->strName = Unquote(v[1]);
        pItem->nX = ToInt(v[2]);
        pItem->nY = ToInt(v[3]);
        pItem->nWidth = ToInt(v[4]);
        pItem->nHeight = ToInt(v[5]);
        m_stkItem.push(pItem.get());
        pItem.release();
        return TRUE;
    }
    // Example: PUSHBUTTON "OK", 1, 10, 20, 80, 24, 3, "ok.bmp" makes nine fields: caption OK, ID
    // 1, position 10, 20, size 80 by 24, 3 frames, and the file in v[8].
    pItem->strCaption = Unquote(v[1]);
    pItem->nCtrlID = ToInt(v[2]);
    pItem->nX = ToInt(v[3]);
    pItem->nY = ToInt(v[4]);
    pItem->nWidth = ToInt(v[5]);
    pItem->nHeight = ToInt(v[6]);
    switch (nType) {
    case GRAPHIC_: pItem->strFile = Unquote(v[7]); break;
    case PUSHBUTTON_:
        pItem->nButtonFrames = ToInt(v[7]);
        pItem->strFile = Unquote(v[8]);
        pItem->dwStyle = IS_TABSTOP;
        break;
    case STATIC_: pItem->dwStyle = ParseStyle(v[7]); break;
    case ANIMATION_:
        pItem->nFrames = ToInt(v[7]);
        pItem->strFile = Unquote(v[8]);
        break;
    default: break;  // TEXT
    }
    // File fields name pictures of the resource folder; none may lead out of it.
    if (!platform::IsContainedName(pItem->strFile)) {
        TraceLog(0, "(RC::Open) %s file outside the resource folder: %s", v[0].c_str(), pItem->strFile.c_str());
        return FALSE;
    }
    Attach(pItem.get());
    pItem.release();
    return TRUE;
}

// The DIALOG line itself opens the block, so controls attach to it even before BEGIN. With no
// dialog open they become top-level items.
void RC::Attach(ITEM* pItem) {
    if (m_stkItem.empty()) {
        m_vItems.push_back(pItem);
        return;
    }
    ITEM* pBlock = m_stkItem.top();
    if (!pBlock) throw "Push NULL in item stack!";
    pBlock->vSubItems.push_back(pItem);
}

bool RC::HasOpenBlock() const {
    if (m_stkItem.empty()) return false;
    const ITEM* pBlock = m_stkItem.top();
    if (!pBlock) throw "Push NULL in item stack!";
    return pBlock->eType >= DIALOG_ && pBlock->eType <= ICON_;
}

BOOL RC::SetCaption(const std::vector<std::string>& v) {
    if (!HasOpenBlock() || v.size() != 2) {
        TraceLog(0, "(RC::Open) CAPTION without block or with %d fields", static_cast<int>(v.size()));
        return FALSE;
    }
    m_stkItem.top()->strCaption = Unquote(v[1]);
    return TRUE;
}

BOOL RC::DoBlock(bool bBegin) {
    if (!HasOpenBlock()) {
        TraceLog(0, "(RC::Open) BEGIN or END without block");
        return FALSE;
    }
    if (bBegin) {
        m_stkBegin.push("BEGIN");
        return TRUE;
    }
    if (m_stkBegin.empty() || m_stkBegin.top() != "BEGIN") {
        TraceLog(0, "(RC::Open) END without BEGIN");
        return FALSE;
    }
    m_stkBegin.pop();
    // The item enters m_vItems before it leaves the stack, so a push_back that throws leaves it
    // where Clear still finds it.
    m_vItems.push_back(m_stkItem.top());
    m_stkItem.pop();
    return TRUE;
}

int RC::TypeOfKeyword(const std::string& str) const {
    for (size_t i = 0; i < m_vTypeKeywords.size(); ++i)
        if (m_vTypeKeywords[i] == str) return static_cast<int>(i);
    return -1;
}

int RC::IsCaptionKeyword(const std::string& str) const {
    for (const auto& k : m_vCaptionKeywords)
        if (k == str) return 1;
    return 0;
}

int RC::IsBlockKeyword(const std::string& str) const {
    for (const auto& k : m_vBlockKeywords)
        if (k == str) return 1;
    return 0;
}

std::vector<std::string> RC::SplitLine(const std::string& strLine) { return SplitFields(strLine, ','); }

// Text before the opening quote is kept: ab"cd"ef gives abcd. A field without quotes comes back
// unchanged.
std::string RC::Unquote(const std::string& strField) {
    std::string out;
    bool bOpened = false;
    for (char c : strField) {
        if (c == '"') {
            if (bOpened) break;  // what follows the closing quote is dropped
            bOpened = true;
            continue;
        }
        out += c;
    }
    return out;
}

// An optional sign and the leading digits; anything else reads as 0, and a number too
// large for 32 bits stops at the nearest limit.
int32_t RC::ToInt(const std::string& strField) {
    size_t i = 0;
    bool bNegative = false;
    if (i < strField.size() && (strField[i] == '+' || strField[i] == '-')) bNegative = strField[i++] == '-';
    int64_t value = 0;
    for (; i < strField.size() && strField[i] >= '0' && strField[i] <= '9'; ++i) {
        value = value * 10 + (strField[i] - '0');
        // Capping at 2147483648, one above INT32_MAX, keeps the next multiplication within 64 bits
        // and still lets -2147483648 be read exactly; a positive value is brought down to
        // 2147483647 after the sign is applied.
        if (value > static_cast<int64_t>(INT32_MAX) + 1) value = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (bNegative) value = -value;
    if (value > INT32_MAX) value = INT32_MAX;
    return static_cast<int32_t>(value);
}

// SS_SHOW|IS_TABSTOP gives 0x100 | 0x1 = 0x101. Unknown names add nothing, nor does a quoted name,
// since its quotes stay on. Unquoted blanks around the bar split the field earlier, in SplitLine,
// and the field count then refuses the line.
uint32_t RC::ParseStyle(const std::string& strField) {
    uint32_t dwStyle = 0;
    for (const std::string& name : SplitFields(strField, '|'))
        for (const StyleName& s : kStyles)
            if (name == s.szName) dwStyle |= s.dwValue;
    return dwStyle;
}

RC::ITEM* RC::GetItem(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_vItems.size()) return nullptr;
    return m_vItems[static_cast<size_t>(i)];
}

RC::ITEM* RC::GetItemCaptionIs(const char* szCaption) const {
    TraceLog(0, "(RC::GetItemCaptionIs) caption %s", szCaption);
    if (!szCaption) return nullptr;
    // Controls inside a dialog are not searched; with equal captions the item completed first
    // wins.
    for (ITEM* p : m_vItems)
        if ((p->dwMask & MASK_CAPTION) && p->strCaption == szCaption) return p;
    return nullptr;
}
