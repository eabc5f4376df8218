#pragma once

#include "core/components/lifetime/AssetIdCounter.h"
#include "meta/events/EventWithRewardsActiveByTimeConfig.h"
#include "modes/virus_lab/state/VirusLabInputMode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class BattlepassUI;
class EventPackUI;
class ModalWindow;
class RangedWeaponConfig;
class ResourceFlyEffectConfig;
class VirusLabBattlePassConfig;
class VirusLabBattlePassInAppConfig;
class VirusLabCashDropItemConfig;
class VirusLabCoinsDropItemConfig;
class VirusLabDialogBubbleUI;
class VirusLabEnemyHud;
class VirusLabFlagConfig;
class VirusLabLevelUpTextUI;
class VirusLabQuestConfig;
class VirusLabQuestItemConfig;
class VirusLabShopUI;
class VirusLabSkillConfig;
class VirusLabTagConfig;

/// The virus-lab event: its schedule and packs (the timed event's), the economy of a run (start coins, compensation,
/// shop stars and skills, farms, the enemies' power by coins spent), the maps that the runs take in turn, the scene's
/// tuning, the catalogues of quests, quest items, flags, tags and skills, and the screens the scene makes.
class VirusLabConfig final : public EventWithRewardsActiveByTimeConfig {
public:
    /// One map of the event; the runs take the maps in turn.
    struct Map {
        std::string LandscapeName;                     ///< Under "Levels/"; also the run's map key.
        std::string PrologueLandscapeName;             ///< Played first until the prologue flag is set; empty for none.
        Ref<VirusLabFlagConfig> PrologueFinishedFlag;  ///< None: the map has no prologue.
        Ref<Sprite> Banner;
        Ref<Sprite> CashIcon;
        std::vector<Ref<Sprite>> FarmIconsByLevel;
        std::string FarmTitle;  ///< A text key: what the farms of this map are called.
    };

    /// One star of a shop or one level of a farm: element i is the step from i to i + 1.
    struct StageUpgrade {
        std::int32_t Price = 0;             ///< In coins.
        std::int32_t RequiredUpgrades = 0;  ///< Levels bought in the shop since the run began, before it may be bought.
    };

    /// The rules of the farms.
    struct FarmSettings {
        std::vector<std::int32_t> MaxLevelByFarmLevel;  ///< Highest income and capacity level by farm level; the last
                                                        ///< serves every higher level.
        std::vector<StageUpgrade> FarmLevels;           ///< Paid in coins.
        std::vector<float> FarmLevelBonusPercent;       ///< By farm level; the last serves every higher level.
        std::int32_t FillPriceGemsPerMinute = 1;        ///< Per started minute, to fill a farm at once.
        std::int32_t HideFillSeconds = 60;              ///< The instant fill shows only while more remain.
    };

    /// The bonus of a farm's income or capacity by its level.
    struct UpgradeFarmSkillFormula {
        std::vector<std::int32_t> BonusValues;

        /// The value at level - 1, clamped into the list; 0 for an empty list.
        std::int32_t Get(std::int32_t level) const;
    };

    /// The price of a farm's income or capacity level.
    struct UpgradeFarmSkillPriceFormula {
        std::vector<std::int32_t> CostValues;
        float A = 0.0f;
        float B = 0.0f;

        /// The listed price at level - 1; beyond the list A + B x level, halves away from zero, at least 1.
        std::int32_t Get(std::int32_t level) const;
    };

    /// How much stronger or weaker enemies get by the coins spent against what a point expects.
    struct PowerAssistSettings {
        float MinPowerCoeff = -0.5f;
        float MaxPowerCoeff = 0.5f;
        float UnderspendCoeffPerCoin = 0.01f;
        float OverspendCoeffPerCoin = 0.02f;

        /// The multiplier of health and damage; 1 for a negative expectation.
        float GetPower(std::int32_t expectedSpent, std::int32_t spent) const;
    };

    std::int32_t StartCoins = 0;               ///< Granted at activation.
    std::int32_t GemsPerCoinCompensation = 0;  ///< Per coin left at the end of a run; 0 pays nothing for coins.
    std::int32_t NotificationCoinsCount = 10;  ///< The badge may fire for upgrades from this many coins on.
    Ref<Sprite> CoinsIcon;
    Ref<Sprite> CoinsBack;
    Ref<ResourceFlyEffectConfig> CoinsFlyEffect;
    Ref<VirusLabCoinsDropItemConfig> CoinsItem;  ///< A copy is made per amount dropped.
    Ref<Sprite> CashBack;
    Ref<ResourceFlyEffectConfig> CashFlyEffect;
    Handle<EventPackUI> DiscountUI;
    Handle<VirusLabShopUI> CashShopUI;   ///< The cash shop's screen.
    Handle<VirusLabShopUI> CoinsShopUI;  ///< The coins shop's screen.
    Ref<VirusLabBattlePassConfig> BattlePass;
    Ref<VirusLabBattlePassInAppConfig> BattlePassInApp;
    Handle<BattlepassUI> BattlePassUI;
    std::vector<Map> Maps;  ///< One a run, in turn.
    std::string SpawnName;
    std::vector<std::string> ArenaFeatureIds;
    Handle<VirusLabEnemyHud> EnemyHudTemplate;
    PowerAssistSettings PowerAssist;
    float EnemyHealDelay = 3.0f;     ///< Seconds out of reach and unhurt before an enemy heals.
    float EnemyHealPercent = 10.0f;  ///< Of its maximum health a second; 0 or less: no healing.
    VirusLabInputMode InputMode = VirusLabInputMode::Battle;
    float NavAgentRadius = 0.5f;           ///< The clearance the hero needs on the navigation grid.
    float NavAvoidObstaclesRadius = 0.3f;  ///< Applied with the input mode.
    Ref<RangedWeaponConfig> StartWeapon;
    float RespawnDelay = 2.0f;              ///< Seconds from the hero's death to the death screen.
    std::int32_t ReturnToBaseMinutes = 20;  ///< An older saved hero position is dropped for the return point.
    float BaseHealPercentPerSecond = 20.0f;
    Handle<ModalWindow> DeathUI;
    std::int32_t CashLevelsPerUpgrade = 1;   ///< Hero levels a cash-shop skill level gives.
    std::int32_t CoinsLevelsPerUpgrade = 3;  ///< Hero levels a coins-shop skill level gives.
    Handle<VirusLabLevelUpTextUI> LevelUpTextTemplate;
    Ref<VirusLabCashDropItemConfig> CashItem;  ///< A copy is made per amount and weight dropped.
    std::int32_t InventoryCapacity = 10;       ///< Weight the hero carries before perks.
    FarmSettings Farm;
    float DoorPanTime = 0.7f;
    float DoorOpenTime = 1.0f;
    std::vector<Ref<VirusLabQuestConfig>> AllQuests;  ///< For the authors; the game takes what the level reaches.
    std::vector<Ref<VirusLabQuestItemConfig>> AllQuestItems;
    float FocusPanTime = 0.7f;
    Handle<engine::SceneObject> FocusArrowTemplate;
    float DialogPanTime = 0.7f;
    float DialogCameraSize = 0.0f;
    Handle<VirusLabDialogBubbleUI> DialogBubbleTemplate;
    std::string EnemiesNearPhrase;                  ///< A text key.
    std::vector<std::string> NpcIdlePhrases;        ///< Text keys.
    std::vector<Ref<VirusLabFlagConfig>> AllFlags;  ///< For the authors.
    std::vector<Ref<VirusLabTagConfig>> AllTags;    ///< For the authors.
    std::vector<Ref<VirusLabSkillConfig>> AllSkills;
    std::vector<Ref<VirusLabSkillConfig>> CashSkills;
    std::vector<Ref<VirusLabSkillConfig>> CoinsSkills;
    std::vector<StageUpgrade> CashStars;
    std::vector<StageUpgrade> CoinsStars;

    VirusLabConfig();
    ~VirusLabConfig() override;

    /// The banner of the current run's map.
    Ref<Sprite> GetAllRewardsBanner() const override;
    /// Makes a running lab apply the input mode again, for a designer changing it.
    void RefreshInputMode() const;
    /// RequiredUpgrades of the element at min(star, count - 1); 0 for a negative star or an empty list.
    static std::int32_t GetRequiredUpgrades(const std::vector<StageUpgrade>& stars, std::int32_t star);

private:
    // Where the authoring tools take the ids of new entries from; the game never reads them.
    AssetIdCounter SkillIds;
    AssetIdCounter QuestIds;
    AssetIdCounter QuestItemIds;
    AssetIdCounter FlagIds;
    AssetIdCounter TagIds;

    DESCRIBED;
};

}
