#pragma once

#include "battle/runtime/core/Rarity.h"
#include "core/components/lifetime/AssetIdCounter.h"
#include "core/services/OnPreprocessBuildConfigAsset.h"
#include "engine/object/Handle.h"
#include "meta/rewards/cosmetic/MiningToolType.h"
#include "modes/mining/dig/MiningBackgroundConfig.h"
#include "modes/mining/dig/MiningCellType.h"
#include "modes/mining/dig/RandomRewardType.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Sprite;
}

namespace game {

/// An effect template that the mining screen instantiates where a tool or a cell plays it.
class MiningEffect;

class FeatureConfig;
class IReward;
class MiningGameUI;
class MiningItemConfig;
class MiningPresetConfig;
class ResourceFlyEffectConfig;

/// The dig-down mining game: the field's geometry, the tools, the chunk generation by depth, the progress rewards,
/// the quick-mining limits and the pictures. Effect templates are scene objects that the mining screen instantiates.
class MiningConfig final : public OnPreprocessBuildConfigAsset {
public:
    struct StartupSettings {
        std::int32_t Level = 0;  ///< The level a new field is set to before its first row is opened.
    };

    struct ShovelRewardsSettings {
        std::vector<Ref<IReward>> Rewards;  ///< Taken in turn, cycling.
        std::vector<std::int32_t> Steps;    ///< Shovels for the k-th reward; the last step repeats.
    };

    struct LevelRewardsSettings {
        std::vector<Ref<IReward>> Rewards;  ///< Taken in turn, cycling.
        std::vector<std::int32_t> Targets;  ///< Levels of the rewards; continued by the last difference.
    };

    struct ProgressRewardsSettings {
        ShovelRewardsSettings ShovelRewards;
        LevelRewardsSettings LevelRewards;
    };

    /// The window of rows that can be played: from level + VisibleDepth - Height to level + VisibleDepth - 1.
    struct FieldSettings {
        std::int32_t Width = 0;         ///< Cells per row; rows are unbounded.
        std::int32_t Height = 0;        ///< Rows in the playable window.
        std::int32_t VisibleDepth = 0;  ///< Rows of the window at and below the level row.
    };

    struct ShovelSettings {
        float ApplyDelay = 0.0f;         ///< Seconds from the stroke to its one point of damage.
        std::int32_t MaxAmountBase = 0;  ///< Capacity before the VIP bonus.
        std::int32_t ReplenishTime = 0;  ///< Seconds per refilled shovel.
        Handle<MiningEffect> ApplyFx;
        std::int32_t SkipAdsAttempts = 0;  ///< Packs a day for advertisements when the player skips them.
        std::int32_t RealAdsAttempts = 0;  ///< Packs a day for advertisements otherwise.
        std::int32_t AdsReceiveCount = 0;  ///< Shovels one pack gives.
    };

    /// Each affected cell is hit DestroyFirstDelay after the use, plus AfterFirstDelay for every cell but the first,
    /// plus SpeedDelay times its distance from the origin.
    struct DrillSettings {
        float DestroyFirstDelay = 0.0f;
        float AfterFirstDelay = 0.0f;
        float SpeedDelay = 0.0f;
        Handle<MiningEffect> ApplyFxLeft;
        Handle<MiningEffect> ApplyFxRight;
        Handle<MiningEffect> ApplyFxSingle;
        std::int32_t SkipAdsAttempts = 0;
        std::int32_t RealAdsAttempts = 0;
        std::int32_t AdsReceiveCount = 0;
    };

    struct TntSettings {
        float DestroyFirstDelay = 0.0f;
        float AfterFirstDelay = 0.0f;
        float SpeedDelay = 0.0f;
        Handle<MiningEffect> ApplyFx;
        std::int32_t SkipAdsAttempts = 0;
        std::int32_t RealAdsAttempts = 0;
        std::int32_t AdsReceiveCount = 0;
    };

    struct DynamiteBoxSettings {
        Ref<MiningItemConfig> Item;  ///< A cell holding this item is a dynamite box.
        float DestroyFirstDelay = 0.0f;
        float AfterFirstDelay = 0.0f;
        float SpeedDelay = 0.0f;
        Handle<MiningEffect> ApplyFx;
    };

    struct ToolsSettings {
        float ShowAffectedCellsTime = 0.0f;  ///< Seconds of a press before the affected cells are previewed.
        ShovelSettings Shovel;
        DrillSettings Drill;
        TntSettings Tnt;
        DynamiteBoxSettings DynamiteBox;
    };

    struct QuickMiningSettings {
        std::int32_t MaxShovels = 0;  ///< Most shovels one run may spend.
        float AnimationsSpeedMultiplier = 0.0f;
        std::int32_t MaxDepthOffset = 0;  ///< Rewards below level + this count with the fallback cost limit.
        std::int32_t MaxDrills = 0;
        std::int32_t MaxTnt = 0;
        std::int32_t DrillCostInShovels = 0;  ///< The score margin over the shovel a drill must beat.
        std::int32_t TntCostInShovels = 0;
    };

    struct CountWithWeight {
        std::int32_t Count = 0;
        float Weight = 0.0f;
    };

    /// A weighted choice of how many cells of a kind a generated row gets.
    struct CountsSettings {
        std::vector<CountWithWeight> Counts;
    };

    struct RewardWithWeight {
        Ref<MiningItemConfig> Reward;
        float Weight = 0.0f;
    };

    struct PresetWithWeight {
        Ref<MiningPresetConfig> Preset;
        float Weight = 0.0f;
    };

    /// Generation of the chunks whose rows lie down to MaxLevel.
    struct GeneratorSettingsByLevel {
        std::int32_t MaxLevel = 0;      ///< The deepest row, inclusive.
        float TakePresetChance = 0.0f;  ///< Percent, 0 to 100.
        CountsSettings IndestructibleCount;
        CountsSettings EmptyCount;
        CountsSettings StonesCount;
        CountsSettings DynamiteCount;
        CountsSettings RewardsCount;
        std::vector<RewardWithWeight> AvailableRewards;  ///< For common random rewards.
        std::vector<RewardWithWeight> RoomRewards;       ///< For preset cells marked as room rewards.
        std::vector<PresetWithWeight> PresetsOverride;   ///< When present, used instead of the general presets.

        /// None for None, else the list of that kind. Throws for a value outside the enumeration.
        const std::vector<RewardWithWeight>* GetAvailableRewardsFor(RandomRewardType rewardType) const;
    };

    struct GeneratorSettings {
        /// A chunk that is always built from its preset.
        struct PresetWithChunkNum {
            std::int32_t ChunkNum = 0;
            Ref<MiningPresetConfig> Preset;
        };

        static constexpr std::int32_t ChunkSizeConst = 6;

        std::int32_t MinDistanceBetweenPresets = 0;  ///< Chunks between any preset chunk and a random preset one.
        std::int32_t PresetNoRepeatCount = 0;        ///< Recent preset ids that are not repeated.
        std::vector<GeneratorSettingsByLevel> SettingsByLevel;  ///< By increasing MaxLevel.
        std::vector<Ref<MiningPresetConfig>> Presets;
        std::vector<PresetWithChunkNum> Preinstalled;

        static std::int32_t ChunkSize() { return ChunkSizeConst; }
        /// The first band, in list order, whose MaxLevel reaches the row; else the last band. Throws without bands.
        const GeneratorSettingsByLevel& GetSettingsFor(std::int32_t level) const;
    };

    struct ToolResourcesSettings {
        /// How a tool is shown as a resource and a reward.
        struct ToolSettings {
            Ref<Sprite> Icon;
            Ref<Sprite> IconBack;
            std::string Caption;      ///< Text key.
            std::string Description;  ///< Text key.
            game::Rarity Rarity = game::Rarity::Common;
            Ref<ResourceFlyEffectConfig> FlyEffect;

            void CheckContent() const;
        };

        std::vector<ToolSettings> Tools;  ///< Indexed by tool type.

        /// None when the list has no entry for the tool.
        const ToolSettings* GetToolSettings(MiningToolType toolType) const;
    };

    struct CornerSprites {
        Ref<Sprite> LeftRight;
        Ref<Sprite> TopBottom;
        Ref<Sprite> OuterCorner;
        Ref<Sprite> InnerCorner;
    };

    struct CornerSpritesData {
        CornerSprites LeftTopCorner;
        CornerSprites LeftBottomCorner;
        CornerSprites RightTopCorner;
        CornerSprites RightBottomCorner;

        /// By the neighbour's direction, ny 1 being the one below: (-1, -1) left top ... (1, 1) right bottom.
        const CornerSprites* GetSprites(std::int32_t nx, std::int32_t ny) const;
    };

    struct LockedSpritesData {
        Ref<Sprite> Main;  ///< The cover of a locked cell.
        CornerSpritesData CornerSprites;
    };

    struct EffectsData {
        Handle<MiningEffect> DamageFx;
        Handle<MiningEffect> DestroyFx;
    };

    struct TilesSpritesData {
        std::vector<Ref<Sprite>> SpritesByHealth;  ///< Entry h - 1 for health h.
        CornerSpritesData CornerSprites;
        EffectsData Effects;

        /// None when the list has no entry for that health.
        Ref<Sprite> GetSpriteByHealth(std::int32_t health) const;
    };

    struct BackgroundsData {
        MiningBackgroundConfig Default;  ///< Its tile (0, 0) stands behind every cell without a tile of its own.
        std::vector<MiningBackgroundConfig> Backgrounds;
    };

    struct SpriteSettings {
        LockedSpritesData LockedSprites;
        std::vector<TilesSpritesData> TileSprites;  ///< Sand, Stone, Indestructible.
        BackgroundsData Backgrounds;

        /// None for Empty and for a type the list lacks.
        const TilesSpritesData* GetTileSprites(MiningCellType cellType) const;
    };

    struct LevelChangeSettings {
        float MaxSpeed = 0.0f;      ///< Levels per second.
        float Acceleration = 0.0f;  ///< Levels per second squared.
    };

    struct LockedCellsSettings {
        float DisappearSpeed = 0.0f;  ///< Fade of a cover, per second.
    };

    struct AnimationsSettings {
        LevelChangeSettings LevelChange;
        LockedCellsSettings LockedCells;
    };

    struct AnalyticsSettings {
        std::string CollectRewardsSource;
        std::string CollectLevelRewardSource;
        std::string CollectShovelsRewardSource;
        std::string ToolAdsId;  ///< The placement id of the tool-for-advertisement.
    };

    Ref<FeatureConfig> Feature;  ///< The mode's unlock gate.
    Handle<MiningGameUI> UI;     ///< The mining window's template, with MiningGameUI at its root.
    StartupSettings Startup;
    ProgressRewardsSettings ProgressRewards;
    FieldSettings Field;
    ToolsSettings Tools;
    QuickMiningSettings QuickMining;
    GeneratorSettings Generator;
    ToolResourcesSettings ToolResources;
    SpriteSettings Sprites;
    AnimationsSettings Animations;
    AnalyticsSettings Analytics;
    std::vector<Ref<MiningItemConfig>> AllItems;  ///< Every item a cell may hold.
    AssetIdCounter Ids;                           ///< Hands out item ids in the editor.

    void OnPreprocessBuild() override {}
    void CheckContent() const;

private:
    void CheckField() const;
    void CheckItems() const;
    static void CheckListed(const std::map<std::int32_t, const MiningItemConfig*>& listed,
                            const Ref<MiningItemConfig>& item, std::string_view where);
    /// The random, preinstalled and band presets, each once per mention.
    std::vector<const MiningPresetConfig*> AllPresets() const;
    void CheckBackgrounds() const;
    void CheckGenerator() const;
    void CheckPreset(const MiningPresetConfig& preset) const;
};

}
