/*
 * Parses a medal's animation text into numbered records and answers what a player needs at each
 * step. Load keeps the text and has Parse rebuild the header and records from it; SetRecord can
 * replace or add records until the next parse clears them. IsHigh and GetValue both read through
 * Lookup, which checks bounds and wraps looping records, so a caller may simply keep counting its
 * index up. The random source is shared by all scripts.
 */
#include "panels/CAnimScript.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

int DefaultRandom() {
    static bool seeded = false;
    if (!seeded) {
        std::srand(unsigned(std::time(nullptr)));
        seeded = true;
    }
    return std::rand();
}

CAnimScript::RandomSource g_Random = DefaultRandom;

constexpr int kRandomBase = 1000000;

}  // namespace

// Returns the previous source so that a caller can restore it; null selects the default.
CAnimScript::RandomSource CAnimScript::SetRandomSource(RandomSource source) {
    RandomSource old = g_Random;
    g_Random = source ? source : DefaultRandom;
    return old;
}

CAnimScript::~CAnimScript() = default;

void CAnimScript::Load(const char* text) {
    m_strText = text ? text : "";
    Parse();
}

void CAnimScript::Clear() {
    for (auto& r : m_pRecords) r.reset();
    m_nRecords = 0;
    for (int& h : m_nHeader) h = 0;
}

void CAnimScript::Parse() {
    Clear();
    if (m_strText.empty()) {
        // With no text, one record with flag bit 0, a non-zero loop and the single value 0: Lookup
        // wraps each index to it, so frame 0 stays on show.
        const int frame0 = 0;
        SetRecord(0, 1, 2, 1, &frame0);
        return;
    }
    std::string header = m_strText, rest;
    size_t blank = m_strText.find(' ');
    if (blank != std::string::npos && blank > 0) {
        header = m_strText.substr(0, blank);
        rest = m_strText.substr(blank + 1);
    }
    // sscanf stops at the first field it cannot read, and Clear has zeroed the rest: "40,30" gives
    // 40, 30, 0, 0.
    std::sscanf(header.c_str(), "%d,%d,%d,%d", &m_nHeader[0], &m_nHeader[1], &m_nHeader[2], &m_nHeader[3]);
    while (!rest.empty()) {
        size_t open = rest.find('{');
        if (open == std::string::npos) break;
        size_t close = rest.find('}', open);
        if (close == std::string::npos) break;
        std::string block = rest.substr(open + 1, close - open - 1);
        rest = rest.substr(close + 1);
        if (m_nRecords < kMaxRecords) ParseBlock(block);
    }
}

// "1,2 0 50 1000200" becomes flags 1, loop 2 and three values. A block without a blank is skipped
// and takes no slot.
void CAnimScript::ParseBlock(const std::string& block) {
    size_t blank = block.find(' ');
    if (block.empty() || blank == std::string::npos) return;
    auto record = std::make_unique<Record>();
    std::sscanf(block.substr(0, blank).c_str(), "%d,%d", &record->flags, &record->loop);
    std::string values = block.substr(blank + 1);
    while (!values.empty()) {
        size_t first = values.find_first_not_of(' ');
        values = first == std::string::npos ? std::string() : values.substr(first);
        size_t end = values.find(' ');
        std::string token = values.substr(0, end);
        values = end == std::string::npos ? std::string() : values.substr(end + 1);
        if (record->count < kMaxValues) record->values[record->count++] = std::atoi(token.c_str());
    }
    m_pRecords[m_nRecords++] = std::move(record);
}

void CAnimScript::SetRecord(int index, int flags, int loop, int count, const int* values) {
    if (index < 0 || index >= kMaxRecords) return;
    if (!m_pRecords[index]) m_pRecords[index] = std::make_unique<Record>();
    Record& r = *m_pRecords[index];
    r.flags = flags;
    r.loop = loop;
    r.count = count < 0 ? 0 : (count > kMaxValues ? kMaxValues : count);
    for (int i = 0; i < r.count; ++i) r.values[i] = values ? values[i] : 0;
    // Setting index 3 in an empty script makes the count 4 and leaves 0 to 2 null, which is why
    // the readers test the pointer.
    if (m_nRecords < index + 1) m_nRecords = index + 1;
}

int CAnimScript::FindRecord(int mask) const {
    for (int i = 0; i < m_nRecords; ++i)
        if (m_pRecords[i] && (m_pRecords[i]->flags & mask)) return i;
    return -1;
}

int CAnimScript::GetValueCount(int record) const {
    if (record < 0 || record >= m_nRecords || !m_pRecords[record]) return 0;
    return m_pRecords[record]->count;
}

bool CAnimScript::Lookup(int record, int index, int* value) const {
    if (record < 0 || record >= m_nRecords || !m_pRecords[record] || index < 0) return false;
    const Record& r = *m_pRecords[record];
    if (index >= r.count) {
        if (r.loop == 0 || r.count == 0) return false;
        // With 3 values, index 7 reads value 1.
        index %= r.count;
    }
    *value = r.values[index];
    return true;
}

int CAnimScript::IsHigh(int record, int index) const {
    int v = 0;
    if (!Lookup(record, index, &v) || v < 0) return -1;
    return v >= 50 ? 1 : 0;
}

int CAnimScript::GetValue(int record, int index) const {
    int v = 0;
    if (!Lookup(record, index, &v) || v < 0) return -1;
    if (v <= kRandomBase) return v == kRandomBase ? 0 : v;
    // 1000200 gives 0 to 199 when the source is not negative. The base itself returned 0 above, so
    // the divisor is at least 1.
    return g_Random() % (v - kRandomBase);
}
