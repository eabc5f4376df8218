#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "meta/events/EventWithRewardsActiveByTimeConfig.h"
#include "meta/events/PowerAssistConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/RewardsList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class EventPackUI;
class FrontierBattlePassConfig;
class FrontierBattlePassInAppConfig;
class FrontierCommonSkillsConfig;
class FrontierCommunityProgress;
class FrontierOfferConfig;
class FrontierOfferUI;
class FrontierUI;
class FrontierUltSkillConfig;
class HeroStatsFromMeta;
class IUltimateDropCreator;
class IUnitAction;
class ResourceFlyEffectConfig;
class WeaponConfig;

/// One rung of the frontier ladder: its arena, how much stronger its enemies are, the upgrade coins a player is
/// expected to have spent by then, and what winning it pays.
struct FrontierLevelData {
    LevelPreset Level;
    float HPScale = 1.0f;
    float DamageScale = 1.0f;
    std::int32_t ExpectedSpentCoin = 0;  ///< 0 or less: carry on from the levels before.
    Ref<RewardsList> Rewards;
};

/// One season of the frontier, picked by the launch number: its ladder, its hero and that hero's skills.
class FrontierSeasonConfig final : public virtual Object {
public:
    std::string ThemeId;                    ///< Named in the build checks.
    Handle<SceneObject> MainMenuIconView;   ///< The look of the main-menu button; optional.
    std::vector<FrontierLevelData> Levels;  ///< Level n is entry n - 1.
    Ref<HeroConfig> Hero;                   ///< Its icon stands for the season in the calendar.
    Ref<HeroStatsFromMeta> BaseStats;
    std::vector<Ref<HeroConfig::HeroWearSource>> Skin;  ///< Worn after the hero's own wears.
    Ref<WeaponConfig> Weapon;                           ///< Held in both hands.
    Ref<FrontierCommonSkillsConfig> CommonSkills;
    std::vector<Ref<FrontierUltSkillConfig>> Skills;
    Ref<IUnitAction> SetupAction;               ///< Optional: run on the hero at the battle's start.
    Ref<IUltimateDropCreator> GoldDropInstead;  ///< Optional: replaces the battle's ultimate drop.

    /// Checks every level's content; the context names the season.
    void OnPreprocessBuild(const std::string& context) const;
};

/// What the frontier shop sells at one place of its list.
class FrontierShopItem final : public virtual Object {
public:
    /// The two currencies of the shop.
    enum class ShopCurrency : std::int32_t { ShopCoin = 0, ShopGoldCoin = 1 };

    Ref<IReward> Reward;
    ShopCurrency Currency = ShopCurrency::ShopCoin;
    std::int32_t Price = 0;
    std::int32_t Limit = -1;  ///< Purchases a launch; below 0: unlimited.
};

/// A reward of the community competition, paid once the community reaches its points.
class FrontierMilestone final : public virtual Object {
public:
    std::int64_t RequiredPoints = 0;
    Ref<IReward> Reward;
};

/// The frontier event: its three currencies, its ladder of seasons and the six features around it.
class FrontierConfig final : public EventWithRewardsActiveByTimeConfig {
public:
    Ref<Sprite> UpgradeCoinIcon;
    Ref<Sprite> UpgradeCoinBack;
    Ref<ResourceFlyEffectConfig> UpgradeCoinFlyEffect;
    Ref<Sprite> ShopCoinIcon;
    Ref<Sprite> ShopCoinBack;
    Ref<ResourceFlyEffectConfig> ShopCoinFlyEffect;
    Ref<Sprite> ShopGoldCoinIcon;
    Ref<Sprite> ShopGoldCoinBack;
    Ref<ResourceFlyEffectConfig> ShopGoldCoinFlyEffect;
    std::int32_t GemsPerUpgradeCoin = 0;           ///< Mailed at the end for each unspent upgrade coin.
    Handle<FrontierUI> UI;                         ///< The event's screen.
    Handle<EventPackUI> DiscountUI;                ///< The event pack popup.
    std::vector<Ref<FrontierOfferConfig>> Offers;  ///< The chain of offers, in order.
    Handle<FrontierOfferUI> OfferUI;
    Ref<IReward> OfferDailyGift;  ///< None: no daily gift.
    Ref<Sprite> ShopSplashImage;
    std::vector<Ref<FrontierShopItem>> ShopItems;
    std::int32_t InitiallyUnlocked = 30;
    std::int32_t DailyUnlockStartDay = 4;
    std::int32_t MaxLevel = 55;
    PowerAssistConfig PowerAssist;
    std::vector<Ref<FrontierSeasonConfig>> Seasons;  ///< One a launch, cycled.
    std::vector<std::int32_t> DefaultSkillPrices;
    std::int32_t TreasuryUnlockLevel = 35;
    std::int32_t TreasuryStepLevels = 5;
    std::vector<Ref<RewardsList>> TreasuryRewards;
    std::int32_t CompetitionUnlockLevel = 10;
    Ref<FrontierCommunityProgress> CommunityProgress;
    std::vector<Ref<FrontierMilestone>> CompetitionMilestones;
    std::int32_t BattlePassUnlockLevel = 1;
    Ref<FrontierBattlePassConfig> BattlePass;
    Ref<FrontierBattlePassInAppConfig> BattlePassInApp;

    /// The season of a launch number, wrapped round the list; none without seasons.
    Ref<FrontierSeasonConfig> SeasonAt(std::int32_t activatedNum) const;

    /// The schedule's check, then every season's levels.
    void OnPreprocessBuild() override;
    void CheckContent() const;

private:
    void CheckSeasons() const;
};

}
