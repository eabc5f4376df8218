#include "engine/build_info/BuildInfo.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(BuildInfo, TheSourceRootIsTheCheckout) {
    EXPECT_TRUE(std::filesystem::exists(engine::BuildInfo::SourceRoot() + "/CMakePresets.json"));
}
