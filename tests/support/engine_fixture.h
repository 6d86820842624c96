#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testsupport {

// Takes the engine errors a test provoked on purpose; any other logged error fails the test.
inline void expectLoggedErrors(int count) {
    EXPECT_EQ(engine::Log::errorCount(), count);
    engine::Log::resetErrors();
}

// A fresh world per test, stepped by hand. Any engine error left in the log fails the test.
class EngineTest : public ::testing::Test {
protected:
    engine::World world{1};

    void SetUp() override { engine::Log::resetErrors(); }
    void TearDown() override {
        for (auto& e : engine::Log::errors())
            ADD_FAILURE() << "engine error: " << e.text;
        engine::Log::resetErrors();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.step();
    }
    void seconds(double s) { steps(int(std::lround(s * engine::Time::stepsPerSecond))); }
};

} // namespace testsupport
