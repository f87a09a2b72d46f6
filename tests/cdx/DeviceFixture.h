// The headless bundle at a chosen desktop depth with a windowed 800 x 600 screen on it, in a
// temporary working directory.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "cdx/CDXScreen.h"
#include "support/Headless.h"
#include "support/TempDir.h"

class CdxDeviceTest : public ::testing::Test {
protected:
    virtual int Depth() const { return 16; }

    void SetUp() override {
        display.SetDesktop(1024, 768, Depth());
        screen = std::make_unique<cdx::CDXScreen>();
        ASSERT_TRUE(screen->InitWindowed(nullptr, 800, 600));
    }
    void TearDown() override { screen.reset(); }

    testsupport::WorkDir dir{"cdx-tests"};
    testsupport::Headless headless;
    platform::HeadlessDisplay& display = headless.display;
    platform::DrivenClock& clock = headless.clock;
    std::unique_ptr<cdx::CDXScreen> screen;
};
