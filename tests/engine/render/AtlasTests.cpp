/*
 * Reserves three large squares with 200 small pictures after each, and checks that the 603 regions
 * share one atlas page without overlapping.
 */
#include "engine/render/Atlas.h"
#include "support/EngineTest.h"

namespace engine {

namespace {

using AtlasTest = EngineTest;

bool Overlap(const TextureRegion& a, const TextureRegion& b) {
    // The comparisons are strict, so regions that merely share an edge count as apart.
    return a.Page == b.Page && a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST_F(AtlasTest, SmallPicturesFillTheRoomBesideLargeOnes) {
    std::vector<TextureRegion> regions;
    for (const int side : {480, 640, 900}) {
        regions.push_back(Atlas::Reserve(side, side));
        for (int index = 0; index < 200; ++index) {
            // The remainder is taken before the addition, so sides run from 10 to 89.
            regions.push_back(Atlas::Reserve(10 + index * 7 % 80, 10 + index * 13 % 80));
        }
    }

    EXPECT_EQ(Atlas::PageCount(), 1);
    for (size_t first = 0; first < regions.size(); ++first) {
        for (size_t second = 0; second < first; ++second) {
            ASSERT_FALSE(Overlap(regions[first], regions[second])) << first << " and " << second;
        }
    }
}

}

}
