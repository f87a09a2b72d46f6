// A message map: a table from message number to member handler, searched in order (the first
// matching entry wins). Handlers take the raw message parameters.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/win_types.h"

namespace platform {

template <class T>
struct MessageMapEntry {
    UINT message;
    LRESULT (T::*handler)(WPARAM wParam, LPARAM lParam);
};

template <class T>
class MessageMap {
public:
    using Entry = MessageMapEntry<T>;

    MessageMap(std::initializer_list<Entry> entries) : entries_(entries) {}
    // A table assembled from parts (the main frame's, from each subsystem's entries).
    explicit MessageMap(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    // TRUE when an entry took the message; its handler's result goes to `result`.
    bool Dispatch(T& target, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const {
        for (const Entry& e : entries_) {
            if (e.message != message || !e.handler) continue;
            result = (target.*e.handler)(wParam, lParam);
            return true;
        }
        return false;
    }

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// What is wrong with a table: numbers that occur twice (the later entry could never run) and
// entries without handler. Empty for a sound table. Tests of every frame call this.
template <class T>
std::vector<std::string> CheckMessageMap(const MessageMap<T>& map) {
    std::vector<std::string> problems;
    std::set<UINT> seen;
    char line[80];
    for (size_t i = 0; i < map.Entries().size(); ++i) {
        const auto& e = map.Entries()[i];
        if (!seen.insert(e.message).second) {
            std::snprintf(line, sizeof line, "entry %zu: message 0x%X occurs twice", i, e.message);
            problems.push_back(line);
        }
        if (!e.handler) {
            std::snprintf(line, sizeof line, "entry %zu: message 0x%X has no handler", i, e.message);
            problems.push_back(line);
        }
    }
    return problems;
}

}  // namespace platform
