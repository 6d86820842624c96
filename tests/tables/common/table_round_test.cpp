/*
 * Checks that a large table return is capped at the task amount's 32-bit maximum instead of
 * wrapping negative.
 */
#include "tables/common/table_round.h"

#include <gtest/gtest.h>

#include <limits>

namespace tables {
namespace {

TEST(TableRound, AReturnTooLargeForATaskAmountSaturates) {
    EXPECT_EQ(taskAmount(3'600'000'000), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(taskAmount(3600), 3600);
    EXPECT_EQ(taskAmount(0), 0);
}

} // namespace
} // namespace tables
