/*
 * Checks that the source root holds the CMake presets, that a revision is known, and that the time
 * stamp has the length and separators of an ISO 8601 UTC time.
 */
#include "engine/build_info/BuildInfo.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(BuildInfo, TheSourceRootIsTheCheckout) {
    EXPECT_TRUE(std::filesystem::exists(engine::BuildInfo::SourceRoot() + "/CMakePresets.json"));
}

TEST(BuildInfo, ABuildInACheckoutKnowsItsRevisionAndItsTimeStamp) {
    EXPECT_FALSE(engine::BuildInfo::Revision().empty());
    const std::string stamp = engine::BuildInfo::Timestamp();
    ASSERT_EQ(stamp.size(), std::string("2026-12-30T20:11:05Z").size()) << stamp;
    EXPECT_EQ(stamp[4], '-');
    EXPECT_EQ(stamp[10], 'T');
    EXPECT_EQ(stamp.back(), 'Z');
}
