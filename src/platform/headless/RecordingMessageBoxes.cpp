/*
 * Answers boxes without showing them: the next scripted answer is used up, or else the type's
 * default is taken, and the box is recorded with the answer it got. One mutex guards script and
 * record.
 */
#include "platform/headless/RecordingMessageBoxes.h"

namespace platform::headless {

int RecordingMessageBoxes::Show(const Window* owner, const std::string& text, const std::string& caption,
                                UINT type) {
    std::lock_guard<std::mutex> lock(mutex_);
    int answer = DefaultAnswer(type);
    if (!script_.empty()) {
        answer = script_.front();
        script_.pop_front();
    }
    boxes_.push_back(Box{text, caption, type, owner != nullptr, answer});
    return answer;
}

void RecordingMessageBoxes::Script(std::vector<int> answers) {
    std::lock_guard<std::mutex> lock(mutex_);
    script_.insert(script_.end(), answers.begin(), answers.end());
}

std::vector<RecordingMessageBoxes::Box> RecordingMessageBoxes::Boxes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy, so the caller can read it after the lock is released.
    return boxes_;
}

void RecordingMessageBoxes::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    boxes_.clear();
    script_.clear();
}

}  // namespace platform::headless
