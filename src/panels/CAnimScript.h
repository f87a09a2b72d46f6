// The animation script of a medal (its description text in the resource library): a header
// "w,h,x,x" with the frame size, then blocks "{flags,loop v v v ...}" of values that show a
// frame of the medal's strip (0..49), wait (50..999999 ms) or wait a random time (above
// 1000000). The slots play the first record whose flags have bit 0.
#pragma once

#include <memory>
#include <string>

class CAnimScript {
public:
    static constexpr int kMaxRecords = 8;
    static constexpr int kMaxValues = 64;

    struct Record {
        int flags = 0;
        int loop = 0;
        int count = 0;
        int values[kMaxValues] = {};
    };

    CAnimScript() = default;
    CAnimScript(const CAnimScript&) = delete;
    CAnimScript& operator=(const CAnimScript&) = delete;
    virtual ~CAnimScript();

    void Load(const char* text);
    void Parse();
    // Values past kMaxValues are dropped; an index of kMaxRecords or more is ignored.
    void SetRecord(int index, int flags, int loop, int count, const int* values);
    int FindRecord(int mask) const;
    int IsHigh(int record, int index) const;
    int GetValue(int record, int index) const;

    int GetHeader(int i) const { return i >= 0 && i < 4 ? m_nHeader[i] : 0; }
    int GetRecordCount() const { return m_nRecords; }
    // Values of record r (0 when there is none).
    int GetValueCount(int record) const;
    const std::string& GetText() const { return m_strText; }

    // The random waits; the default is rand() seeded once per process from the time.
    using RandomSource = int (*)();
    static RandomSource SetRandomSource(RandomSource source);

private:
    void Clear();
    void ParseBlock(const std::string& block);
    // The value at (record, index) after the wrap of a looping record; false when none.
    bool Lookup(int record, int index, int* value) const;

    std::string m_strText;
    int m_nHeader[4] = {0, 0, 0, 0};
    int m_nRecords = 0;
    std::unique_ptr<Record> m_pRecords[kMaxRecords];
};
