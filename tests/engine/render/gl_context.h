#pragma once

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace render_test {

// One hidden GLES 3 context and renderer for the whole test binary (SDL_VIDEODRIVER=offscreen).
engine::render::Renderer& renderer();

// Fails the test when GL setup or drawing logged an engine error.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer();
        engine::Log::resetErrors();
    }
    void TearDown() override {
        EXPECT_EQ(engine::Log::errorCount(), 0)
            << (engine::Log::errors().empty() ? "" : engine::Log::errors()[0].text);
    }
};

// Draws one list into a fresh target of the given size (canvas of the same size) and reads it back.
engine::render::Image draw(const engine::render::DrawList& list, int width, int height,
                           const engine::Color& background = engine::colors::black,
                           engine::render::BloomSettings bloom = {});

// The pixel at canvas position (x, y), y up, of an image read back from a canvas of its size.
std::array<int, 4> pixel(const engine::render::Image& image, int x, int y);

// Matches a pixel whose channels are each within `tolerance` of `expected`.
MATCHER_P2(Near, expected, tolerance, "") {
    for (std::size_t i = 0; i < 4; ++i)
        if (std::abs(arg[i] - expected[i]) > tolerance) return false;
    return true;
}

// A straight-alpha image of one colour.
engine::render::Image solid(int width, int height, std::array<std::uint8_t, 4> rgba);

} // namespace render_test
