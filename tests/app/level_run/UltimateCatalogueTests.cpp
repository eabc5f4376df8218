/*
 * Gathers the bonuses of both ultimate pools by asset name, then checks that each has a title, a
 * description and an icon shared with no other, and that four rarities occur among them.
 */
#include "battle/runtime/hud/UltimatesConfig.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

#include <map>
#include <set>

namespace game {

namespace {

using UltimateCatalogueTest = EngineTest;

// On the bar and in the pause list an ultimate is known by its icon alone, so two that share one look alike.
TEST_F(UltimateCatalogueTest, EachOfTheGamesUltimatesHasAnIconOfItsOwnAndTexts) {
    const Ref<UltimatesConfig> config = Assets::Require<UltimatesConfig>("Ultimates");
    std::map<std::string, Ref<UltimateBonus>> bonuses;
    for (const auto* pool : {&config->CollectBonuses, &config->DropBonuses}) {
        for (const UltimatesConfig::BonusWithWeight& entry : *pool) {
            // emplace keeps an entry that is already there, so a bonus listed in both pools counts
            // once and does not clash with its own icon.
            bonuses.emplace(entry.Bonus->AssetName(), entry.Bonus);
        }
    }
    EXPECT_GE(bonuses.size(), 12u);

    std::map<std::string, std::string> owners;
    std::set<UltimateRarity> rarities;
    for (const auto& [name, bonus] : bonuses) {
        SCOPED_TRACE(name);
        // Ends the test at a missing icon, because the next line reads through it.
        ASSERT_TRUE(bonus->Icon);
        // On a clash emplace returns the earlier entry, so the message names the bonus that had
        // the icon first.
        const auto [owner, isNew] = owners.emplace(bonus->Icon->AssetName(), name);
        EXPECT_TRUE(isNew) << "the icon of " << owner->second;
        EXPECT_FALSE(bonus->Title.empty());
        EXPECT_FALSE(bonus->Description.empty());
        rarities.insert(bonus->Rarity);
    }
    EXPECT_EQ(rarities.size(), 4u) << "every rarity has its ultimates";
}

}

}
