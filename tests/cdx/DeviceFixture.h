// A headless display at a chosen depth with a windowed 800 x 600 screen on it, recording
// message boxes and a driven clock, in a temporary working directory.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "BoxRecorder.h"
#include "TempDir.h"
#include "cdx/CDXDevices.h"
#include "cdx/CDXScreen.h"
#include "platform/Clock.h"
#include "platform/headless/DisplayHeadless.h"

class CdxDeviceTest : public ::testing::Test {
protected:
    virtual int Depth() const { return 16; }

    void SetUp() override {
        display.SetDesktop(1024, 768, Depth());
        cdx::CDXDevices d;
        d.display = &display;
        devices = std::make_unique<cdx::ScopedDevices>(d);
        screen = std::make_unique<cdx::CDXScreen>();
        ASSERT_TRUE(screen->InitWindowed(nullptr, 800, 600));
    }
    void TearDown() override {
        screen.reset();
        devices.reset();
    }

    TempDir dir;
    platform::DrivenClock clock;
    platform::ScopedClock scopedClock{clock};
    BoxRecorder boxes;
    platform::HeadlessDisplay display;
    std::unique_ptr<cdx::ScopedDevices> devices;
    std::unique_ptr<cdx::CDXScreen> screen;
};
