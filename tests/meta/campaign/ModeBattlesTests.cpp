#include "meta/campaign/bridge/ModeBattles.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

bool DeclineHero(Hero&) {
    return false;
}

void IgnoreDeath() {}

/// The modes linked into the game claim their battles: the virus lab its hero's death, no mode the campaign's.
TEST(ModeBattles, TheModesClaimTheirBattles) {
    EXPECT_TRUE(ModeBattles::TryHandleHeroDeath(BattleType::VirusLab));
    EXPECT_FALSE(ModeBattles::TryHandleHeroDeath(BattleType::Main));
    EXPECT_FALSE(ModeBattles::TryHandleHeroDeath(BattleType::Turrhold));
}

/// A second mode that claims a battle type already taken fails at once instead of replacing the first one's.
TEST(ModeBattles, ASecondClaimOfABattleTypeThrows) {
    EXPECT_THROW(ModeBattles::RegisterHeroSetUp(BattleType::VirusLab, &DeclineHero), std::exception);
    EXPECT_THROW(ModeBattles::RegisterHeroSetUp(BattleType::Turrhold, &DeclineHero), std::exception);
    EXPECT_THROW(ModeBattles::RegisterHeroDeath(BattleType::VirusLab, &IgnoreDeath), std::exception);
}

}
}
