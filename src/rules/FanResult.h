// Counts of the 79 fan items; element i is item i, element 0 is not used.
#pragma once

#include <cstring>

constexpr int FAN_ITEMS = 79;
constexpr int FAN_SLOTS = FAN_ITEMS + 1;

struct FanResult {
    int item[FAN_SLOTS] = {};

    int& operator[](int i) { return item[i]; }
    int operator[](int i) const { return item[i]; }
    void Clear() { std::memset(item, 0, sizeof item); }
    bool IsEmpty() const {
        for (int i = 1; i < FAN_SLOTS; ++i)
            if (item[i] != 0) return false;
        return true;
    }
};
