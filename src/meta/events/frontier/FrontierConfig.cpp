/*
 * Ties the frontier's data types to their named fields for reflection and checks the levels of the
 * seasons. The descriptions nest as the data does: the event's config holds seasons, shop items
 * and milestones, and a season holds its levels. The build check and the content check each run an
 * inherited check first and then share one walk over the seasons, which hands each level a text
 * telling where it stands. A launch number selects the season to play.
 */
#include "meta/events/frontier/FrontierConfig.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/events/frontier/FrontierBattlePassConfig.h"
#include "meta/events/frontier/FrontierCommunityProgress.h"
#include "meta/events/frontier/FrontierOfferConfig.h"
#include "meta/events/frontier/FrontierSkillConfig.h"
#include "meta/events/frontier/screens/FrontierOfferUI.h"
#include "meta/events/frontier/screens/FrontierUI.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"

namespace game {

// Only the arena and the rewards are required; left out, both scales stay at 1.0 and the expected
// coins at 0.
DESCRIBE(FrontierLevelData) {
    FIELD(Level);
    FIELD(HPScale).Optional();
    FIELD(DamageScale).Optional();
    FIELD(ExpectedSpentCoin).Optional();
    FIELD(Rewards);
}

DESCRIBE(FrontierSeasonConfig) {
    FIELD(ThemeId);
    FIELD(MainMenuIconView).Optional();
    FIELD(Levels);
    FIELD(Hero).Optional();
    FIELD(BaseStats);
    FIELD(Skin).Optional();
    FIELD(Weapon);
    FIELD(CommonSkills).Optional();
    FIELD(Skills).Optional();
    FIELD(SetupAction).Optional();
    FIELD(GoldDropInstead).Optional();
}

DESCRIBE_ENUM(FrontierShopItem::ShopCurrency, ShopCoin, ShopGoldCoin);

DESCRIBE(FrontierShopItem) {
    FIELD(Reward);
    FIELD(Currency);
    FIELD(Price);
    FIELD(Limit).Optional();
}

DESCRIBE(FrontierMilestone) {
    FIELD(RequiredPoints);
    FIELD(Reward);
}

DESCRIBE(FrontierConfig, EventWithRewardsActiveByTimeConfig) {
    FIELD(UpgradeCoinIcon).Optional();
    FIELD(UpgradeCoinBack).Optional();
    FIELD(UpgradeCoinFlyEffect).Optional();
    FIELD(ShopCoinIcon).Optional();
    FIELD(ShopCoinBack).Optional();
    FIELD(ShopCoinFlyEffect).Optional();
    FIELD(ShopGoldCoinIcon).Optional();
    FIELD(ShopGoldCoinBack).Optional();
    FIELD(ShopGoldCoinFlyEffect).Optional();
    FIELD(GemsPerUpgradeCoin).Optional();
    FIELD(UI).Optional();
    FIELD(DiscountUI).Optional();
    FIELD(Offers).Optional();
    FIELD(OfferUI).Optional();
    FIELD(OfferDailyGift).Optional();
    FIELD(ShopSplashImage).Optional();
    FIELD(ShopItems).Optional();
    FIELD(InitiallyUnlocked).Optional();
    FIELD(DailyUnlockStartDay).Optional();
    FIELD(MaxLevel).Optional();
    FIELD(PowerAssist).Optional();
    FIELD(Seasons);
    FIELD(DefaultSkillPrices).Optional();
    FIELD(TreasuryUnlockLevel).Optional();
    FIELD(TreasuryStepLevels).Optional();
    FIELD(TreasuryRewards).Optional();
    FIELD(CompetitionUnlockLevel).Optional();
    FIELD(CommunityProgress).Optional();
    FIELD(CompetitionMilestones).Optional();
    FIELD(BattlePassUnlockLevel).Optional();
    FIELD(BattlePass).Optional();
    FIELD(BattlePassInApp).Optional();
}

void FrontierSeasonConfig::OnPreprocessBuild(const std::string& context) const {
    for (std::size_t index = 0; index < Levels.size(); ++index) {
        // Entry 0 is reported as level 1, to match the ladder's own numbering.
        Levels[index].Level.OnPreprocessBuild(engine::Format("{0} level {1}", context, index + 1));
    }
}

// Launch numbers that differ by the number of seasons share one: with three seasons, launches 1
// and 4 play the same. Adding or reordering seasons therefore changes what a number selects. An
// empty entry in the list comes back as null, so callers must test the result.
Ref<FrontierSeasonConfig> FrontierConfig::SeasonAt(std::int32_t activatedNum) const {
    return CollectionExtensions::GetByMod(Seasons, activatedNum);
}

void FrontierConfig::OnPreprocessBuild() {
    EventWithRewardsActiveByTimeConfig::OnPreprocessBuild();
    CheckSeasons();
}

void FrontierConfig::CheckContent() const {
    EventActiveByTimeConfig::CheckContent();
    CheckSeasons();
}

void FrontierConfig::CheckSeasons() const {
    for (std::size_t index = 0; index < Seasons.size(); ++index) {
        const Ref<FrontierSeasonConfig>& season = Seasons[index];
        // An empty entry is passed over, and the seasons after it are still checked.
        if (!season) {
            continue;
        }
        // Seasons count from 0 here but levels from 1: the first level of the second season, with
        // theme "ice", ends in "season 1 (ice) level 1".
        season->OnPreprocessBuild(engine::Format("{0} season {1} ({2})", AssetName(), index, season->ThemeId));
    }
}

}
