// Headless message boxes: each box is recorded and answered from the test's script, never
// blocking. Without a scripted answer a box gets its default button.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

namespace platform::headless {

class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Box {
        std::string text;     // Big5, as shown
        std::string caption;  // Big5
        UINT type = 0;
        bool owned = false;
        int answer = 0;
    };

    int Show(const Window* owner, const std::string& text, const std::string& caption, UINT type) override;

    // The answers of the next boxes, in order.
    void Script(std::vector<int> answers);
    std::vector<Box> Boxes() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<int> script_;
    std::vector<Box> boxes_;
};

}  // namespace platform::headless
