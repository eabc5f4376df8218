#include "battle/fixture/BattleTest.h"
#include "battle/units/unit/HeroStats.h"
#include "meta/server_client/services/PublicHeroInfo.h"

namespace game {
namespace {

using PublicHeroBattles = BattleTest;

TEST_F(PublicHeroBattles, APublishedHeroSetsTheBattleHerosStatsAndAPlaceholderIsRefused) {
    StartBattle();
    PublicHeroInfo placeholder;
    EXPECT_FALSE(placeholder.ApplyToHero(TheHero(), true, false, true));
    EXPECT_TRUE(TakeError("Invalid hero info for battle"));

    PublicHeroInfo published;
    published.Levels = {2, 2, 2};
    published.Health = 450;
    published.Defence = 12;
    published.Attack = 0;
    EXPECT_TRUE(published.ApplyToHero(TheHero(), true, false, true));
    EXPECT_EQ(TheHero().Stats->Health, 450);
    EXPECT_EQ(TheHero().Stats->Attack, 1) << "a hero always deals some damage";
    EXPECT_EQ(published.Attack, 1) << "and the record keeps the raised value";
}

}
}
