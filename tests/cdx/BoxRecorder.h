// Installs the recording message boxes for one test and puts the previous ones back.
#pragma once

#include "platform/headless/RecordingMessageBoxes.h"

class BoxRecorder {
public:
    BoxRecorder() : m_previous(platform::InstallMessageBoxes(&boxes)) {}
    ~BoxRecorder() { platform::InstallMessageBoxes(m_previous); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (auto& b : boxes.Boxes()) t.push_back(b.text);
        return t;
    }

    platform::headless::RecordingMessageBoxes boxes;

private:
    platform::MessageBoxes* m_previous;
};
