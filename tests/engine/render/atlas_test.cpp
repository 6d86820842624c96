#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace engine::render;

struct Box {
    int x, y, w, h;
};

bool overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(SkylinePacker, PacksWithoutOverlapUntilFull) {
    SkylinePacker packer(256, 256);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(4, 40);
    std::vector<Box> placed;
    int failures = 0;
    for (int i = 0; i < 400 && failures < 20; ++i) {
        const int w = side(random), h = side(random);
        auto at = packer.insert(w, h);
        if (!at) {
            ++failures;
            continue;
        }
        const Box box{at->x, at->y, w, h};
        ASSERT_GE(box.x, 0);
        ASSERT_LE(box.x + w, 256);
        ASSERT_LE(box.y + h, 256);
        for (const Box& other : placed)
            ASSERT_FALSE(overlap(box, other));
        placed.push_back(box);
    }
    EXPECT_GT(failures, 0);
    EXPECT_GT(packer.occupancy(), 0.7f);
    EXPECT_FALSE(packer.insert(300, 10));
    EXPECT_FALSE(packer.insert(0, 10));
}

TEST(AtlasBuilder, PadsExtrudesAndSpillsToNewPages) {
    AtlasBuilder builder({.pageSize = 64, .padding = 1, .extrude = 1});
    Image red(30, 30);
    red.fill(255, 0, 0, 255);
    Image big(100, 10);
    big.fill(0, 0, 255, 255);
    for (int i = 0; i < 5; ++i)
        builder.add("red" + std::to_string(i), red);
    builder.add("big", big);
    const auto placements = builder.layout();
    ASSERT_EQ(placements.size(), 6u);
    // 30 + 2 * (padding + extrude) = 34: one fits across a 64 page, so one per row and per page... only
    // one row fits vertically too.
    EXPECT_EQ(placements[0].page, 0);
    EXPECT_EQ(placements[4].page, 4);
    EXPECT_EQ(placements[5].page, -1); // larger than a page: its own texture
    EXPECT_EQ(placements[0].x, 2);

    const auto pages = builder.composePages(placements);
    ASSERT_EQ(pages.size(), 5u);
    const Image& page = pages[0];
    // The extruded ring repeats the edge colour; the padding beyond it stays empty.
    EXPECT_EQ(page.at(1, 1)[0], 255);
    EXPECT_EQ(page.at(32, 32)[0], 255);
    EXPECT_EQ(page.at(0, 0)[3], 0);
    EXPECT_EQ(page.at(33, 33)[3], 0);
}

} // namespace
