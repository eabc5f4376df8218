/*
 * Describes the mining settings to the reflection system, answers lookups into them and refuses
 * content that does not fit together. The lookups pick an entry by level, reward type, tool,
 * corner, health or cell type, and several of them rely on the order or size of a list.
 * CheckContent enforces much of that through four checks run in turn, each of which throws at the
 * first fault it meets. The item and generator checks share AllPresets, which gathers the presets
 * from the places that can name one.
 */
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/screen/MiningEffect.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "modes/mining/dig/MiningItemConfig.h"
#include "modes/mining/dig/MiningPresetConfig.h"
#include "modes/mining/dig/screen/MiningGameUI.h"
#include "presentation/animation/OutOfRange.h"
#include "presentation/localisation/TextTables.h"

#include <map>
#include <set>

namespace game {

DESCRIBE(MiningConfig::StartupSettings) {
    FIELD(Level);
}

DESCRIBE(MiningConfig::ShovelRewardsSettings) {
    FIELD(Rewards);
    FIELD(Steps);
}

DESCRIBE(MiningConfig::LevelRewardsSettings) {
    FIELD(Rewards);
    FIELD(Targets);
}

DESCRIBE(MiningConfig::ProgressRewardsSettings) {
    FIELD(ShovelRewards);
    FIELD(LevelRewards);
}

// Width also fixes how many cells a preset must have, so changing it makes presets of the old size
// fail CheckPreset. Height is also the distance above the window for which MiningChunks keeps its
// chunks.
DESCRIBE(MiningConfig::FieldSettings) {
    FIELD(Width);
    FIELD(Height);
    FIELD(VisibleDepth);
}

DESCRIBE(MiningConfig::ShovelSettings) {
    FIELD(ApplyDelay);
    FIELD(MaxAmountBase);
    FIELD(ReplenishTime);
    FIELD(ApplyFx).Optional();
    FIELD(SkipAdsAttempts);
    FIELD(RealAdsAttempts);
    FIELD(AdsReceiveCount);
}

DESCRIBE(MiningConfig::DrillSettings) {
    FIELD(DestroyFirstDelay);
    FIELD(AfterFirstDelay);
    FIELD(SpeedDelay);
    FIELD(ApplyFxLeft).Optional();
    FIELD(ApplyFxRight).Optional();
    FIELD(ApplyFxSingle).Optional();
    FIELD(SkipAdsAttempts);
    FIELD(RealAdsAttempts);
    FIELD(AdsReceiveCount);
}

DESCRIBE(MiningConfig::TntSettings) {
    FIELD(DestroyFirstDelay);
    FIELD(AfterFirstDelay);
    FIELD(SpeedDelay);
    FIELD(ApplyFx).Optional();
    FIELD(SkipAdsAttempts);
    FIELD(RealAdsAttempts);
    FIELD(AdsReceiveCount);
}

DESCRIBE(MiningConfig::DynamiteBoxSettings) {
    FIELD(Item);
    FIELD(DestroyFirstDelay);
    FIELD(AfterFirstDelay);
    FIELD(SpeedDelay);
    FIELD(ApplyFx).Optional();
}

DESCRIBE(MiningConfig::ToolsSettings) {
    FIELD(ShowAffectedCellsTime);
    FIELD(Shovel);
    FIELD(Drill);
    FIELD(Tnt);
    FIELD(DynamiteBox);
}

DESCRIBE(MiningConfig::QuickMiningSettings) {
    FIELD(MaxShovels);
    FIELD(AnimationsSpeedMultiplier);
    FIELD(MaxDepthOffset);
    FIELD(MaxDrills);
    FIELD(MaxTnt);
    FIELD(DrillCostInShovels);
    FIELD(TntCostInShovels);
}

DESCRIBE(MiningConfig::CountWithWeight) {
    FIELD(Count);
    FIELD(Weight);
}

DESCRIBE(MiningConfig::CountsSettings) {
    FIELD(Counts);
}

DESCRIBE(MiningConfig::RewardWithWeight) {
    FIELD(Reward);
    FIELD(Weight);
}

DESCRIBE(MiningConfig::PresetWithWeight) {
    FIELD(Preset);
    FIELD(Weight);
}

// A band has no lower bound of its own: it reaches up to and including MaxLevel and starts where
// the band before it ends.
DESCRIBE(MiningConfig::GeneratorSettingsByLevel) {
    FIELD(MaxLevel);
    FIELD(TakePresetChance);
    FIELD(IndestructibleCount);
    FIELD(EmptyCount);
    FIELD(StonesCount);
    FIELD(DynamiteCount);
    FIELD(RewardsCount);
    FIELD(AvailableRewards);
    FIELD(RoomRewards);
    FIELD(PresetsOverride);
}

DESCRIBE(MiningConfig::GeneratorSettings::PresetWithChunkNum) {
    FIELD(ChunkNum);
    FIELD(Preset);
}

DESCRIBE(MiningConfig::GeneratorSettings) {
    FIELD(MinDistanceBetweenPresets);
    FIELD(PresetNoRepeatCount);
    FIELD(SettingsByLevel);
    FIELD(Presets);
    FIELD(Preinstalled);
}

// An entry does not name its tool; its place in the Tools list is the tool type's number, so
// reordering the list swaps the tools' looks.
DESCRIBE(MiningConfig::ToolResourcesSettings::ToolSettings) {
    FIELD(Icon).Optional();
    FIELD(IconBack).Optional();
    FIELD(Caption);
    FIELD(Description);
    FIELD(Rarity);
    FIELD(FlyEffect).Optional();
}

DESCRIBE(MiningConfig::ToolResourcesSettings) {
    FIELD(Tools);
}

DESCRIBE(MiningConfig::CornerSprites) {
    FIELD(LeftRight).Optional();
    FIELD(TopBottom).Optional();
    FIELD(OuterCorner).Optional();
    FIELD(InnerCorner).Optional();
}

DESCRIBE(MiningConfig::CornerSpritesData) {
    FIELD(LeftTopCorner);
    FIELD(LeftBottomCorner);
    FIELD(RightTopCorner);
    FIELD(RightBottomCorner);
}

DESCRIBE(MiningConfig::LockedSpritesData) {
    FIELD(Main).Optional();
    FIELD(CornerSprites);
}

DESCRIBE(MiningConfig::EffectsData) {
    FIELD(DamageFx).Optional();
    FIELD(DestroyFx).Optional();
}

DESCRIBE(MiningConfig::TilesSpritesData) {
    FIELD(SpritesByHealth);
    FIELD(CornerSprites);
    FIELD(Effects);
}

DESCRIBE(MiningConfig::BackgroundsData) {
    FIELD(Default);
    FIELD(Backgrounds);
}

// TileSprites has no entry for Empty, so its first entry belongs to Sand.
DESCRIBE(MiningConfig::SpriteSettings) {
    FIELD(LockedSprites);
    FIELD(TileSprites);
    FIELD(Backgrounds);
}

DESCRIBE(MiningConfig::LevelChangeSettings) {
    FIELD(MaxSpeed);
    FIELD(Acceleration);
}

DESCRIBE(MiningConfig::LockedCellsSettings) {
    FIELD(DisappearSpeed);
}

DESCRIBE(MiningConfig::AnimationsSettings) {
    FIELD(LevelChange);
    FIELD(LockedCells);
}

// ToolAdsId is compared with the text before the first colon in MiningComponent::Restore, so an id
// that itself contains a colon would not match.
DESCRIBE(MiningConfig::AnalyticsSettings) {
    FIELD(CollectRewardsSource);
    FIELD(CollectLevelRewardSource);
    FIELD(CollectShovelsRewardSource);
    FIELD(ToolAdsId);
}

DESCRIBE(MiningConfig, Asset) {
    FIELD(Feature);
    FIELD(UI).Optional();
    FIELD(Startup);
    FIELD(ProgressRewards);
    FIELD(Field);
    FIELD(Tools);
    FIELD(QuickMining);
    FIELD(Generator);
    FIELD(ToolResources);
    FIELD(Sprites);
    FIELD(Animations);
    FIELD(Analytics);
    FIELD(AllItems);
}

// A null result means that no list applies, which differs from a pointer to an empty list. The
// pointer leads into this band and lasts no longer than it does.
const std::vector<MiningConfig::RewardWithWeight>*
MiningConfig::GeneratorSettingsByLevel::GetAvailableRewardsFor(RandomRewardType rewardType) const {
    switch (rewardType) {
    case RandomRewardType::None:
        return nullptr;
    case RandomRewardType::Common:
        return &AvailableRewards;
    case RandomRewardType::Room:
        return &RoomRewards;
    }
    ThrowOutOfRange("rewardType");
}

const MiningConfig::GeneratorSettingsByLevel&
MiningConfig::GeneratorSettings::GetSettingsFor(std::int32_t level) const {
    // Guards the back() below, which needs at least one band.
    if (SettingsByLevel.empty()) {
        Throw("the mining generator has no settings by level");
    }
    // The first band that reaches the level wins, which is right only because CheckGenerator
    // demands rising limits. With limits 10, 30 and 60, level 10 takes the first band, level 11
    // the second, and level 61 falls through to the last.
    for (const GeneratorSettingsByLevel& band : SettingsByLevel) {
        if (band.MaxLevel >= level) {
            return band;
        }
    }
    return SettingsByLevel.back();
}

const MiningConfig::ToolResourcesSettings::ToolSettings*
MiningConfig::ToolResourcesSettings::GetToolSettings(MiningToolType toolType) const {
    // The cast is unsigned, so a negative number would turn into a huge index and fail the same
    // bound as one that is too large.
    const auto index = static_cast<std::size_t>(toolType);
    return index < Tools.size() ? &Tools[index] : nullptr;
}

// The first number picks the side and the second picks top or bottom, with -1 for left and for
// top: (-1, 1) is the left bottom corner. Only the four diagonals have sprites, so a 0 in either
// place gives null.
const MiningConfig::CornerSprites* MiningConfig::CornerSpritesData::GetSprites(std::int32_t nx, std::int32_t ny) const {
    if (nx == -1 && ny == -1) {
        return &LeftTopCorner;
    }
    if (nx == -1 && ny == 1) {
        return &LeftBottomCorner;
    }
    if (nx == 1 && ny == -1) {
        return &RightTopCorner;
    }
    if (nx == 1 && ny == 1) {
        return &RightBottomCorner;
    }
    return nullptr;
}

Ref<Sprite> MiningConfig::TilesSpritesData::GetSpriteByHealth(std::int32_t health) const {
    // Health counts from 1 and the list from 0: with three sprites, health 1 reads entry 0 and
    // health 3 reads entry 2, while 0 and 4 give null.
    if (health < 1 || health > static_cast<std::int32_t>(SpritesByHealth.size())) {
        return nullptr;
    }
    return SpritesByHealth[static_cast<std::size_t>(health - 1)];
}

const MiningConfig::TilesSpritesData* MiningConfig::SpriteSettings::GetTileSprites(MiningCellType cellType) const {
    // Sand, numbered 1, reads entry 0, and Indestructible, numbered 3, reads entry 2. Empty
    // becomes -1, so the index has to be signed for the test below to catch it.
    const int index = static_cast<int>(cellType) - 1;
    if (index < 0 || index >= static_cast<int>(TileSprites.size())) {
        return nullptr;
    }
    return &TileSprites[static_cast<std::size_t>(index)];
}

void MiningConfig::ToolResourcesSettings::ToolSettings::CheckContent() const {
    TextTables::RequireKey(Caption);
    TextTables::RequireKey(Description);
}

// CheckField goes first because CheckPreset, reached through CheckGenerator, converts the width to
// an unsigned size and needs it to be at least 1.
void MiningConfig::CheckContent() const {
    CheckField();
    CheckItems();
    CheckBackgrounds();
    CheckGenerator();
}

void MiningConfig::CheckField() const {
    if (Field.Width < 1 || Field.Height < 1) {
        Throw(Format("the mining field needs a width and a height of 1 or more, not {0} x {1}", Field.Width,
                     Field.Height));
    }
    // The visible part may be as deep as the whole window but no deeper: Height 8 allows 1 to 8.
    if (Field.VisibleDepth < 1 || Field.VisibleDepth > Field.Height) {
        Throw(Format("the mining field's VisibleDepth {0} must lie between 1 and its Height {1}", Field.VisibleDepth,
                     Field.Height));
    }
    // The minimum applies to the base amount alone, before the VIP bonus that MiningComponent
    // adds.
    if (Tools.Shovel.MaxAmountBase < 1 || Tools.Shovel.ReplenishTime < 1) {
        Throw("the shovel needs a MaxAmountBase and a ReplenishTime of 1 or more");
    }
    // GetToolSettings finds an entry by the tool's number, so a shorter list would leave a tool
    // without its look.
    if (ToolResources.Tools.size() != 3) {
        Throw("the mining tool resources need one entry for each of Shovel, Drill and Tnt");
    }
}

void MiningConfig::CheckItems() const {
    std::map<std::int32_t, const MiningItemConfig*> listed;
    for (const Ref<MiningItemConfig>& item : AllItems) {
        // Null entries are skipped, as MiningComponent does when it fills its caches. The map
        // keeps each item's address, which CheckListed compares.
        if (item && !listed.emplace(item->Id, item.Get()).second) {
            Throw(Format("two mining items share the id {0}", item->Id));
        }
    }
    CheckListed(listed, Tools.DynamiteBox.Item, "the dynamite box");
    for (const GeneratorSettingsByLevel& band : Generator.SettingsByLevel) {
        for (const RewardWithWeight& reward : band.AvailableRewards) {
            CheckListed(listed, reward.Reward, "AvailableRewards");
        }
        for (const RewardWithWeight& reward : band.RoomRewards) {
            CheckListed(listed, reward.Reward, "RoomRewards");
        }
    }
    // Presets can place items directly into cells, so their contents need the same check as the
    // reward lists.
    for (const MiningPresetConfig* preset : AllPresets()) {
        for (const MiningPresetConfig::CellData& cell : preset->Cells) {
            CheckListed(listed, cell.Item, preset->Id());
        }
    }
}

// A saved cell finds its item again by id in AllItems, so an item that a cell may hold must be the one listed under
// its id, or it would vanish from the field (or lose its blast) at the next start.
void MiningConfig::CheckListed(const std::map<std::int32_t, const MiningItemConfig*>& listed,
                               const Ref<MiningItemConfig>& item, std::string_view where) {
    // A cell, reward or box without an item has nothing to look up and passes.
    if (!item) {
        return;
    }
    const auto found = listed.find(item->Id);
    // The address is compared as well as the id: if a preset holds one item with id 7 while
    // AllItems lists a different object under 7, the check fails.
    if (found == listed.end() || found->second != item.Get()) {
        Throw(Format("the mining item {0} of {1} is missing from AllItems", item->Id, where));
    }
}

// A preset named in several places comes back several times, which only repeats its checks. The
// pointers are borrowed from the references in this configuration.
std::vector<const MiningPresetConfig*> MiningConfig::AllPresets() const {
    std::vector<const MiningPresetConfig*> presets;
    for (const Ref<MiningPresetConfig>& preset : Generator.Presets) {
        presets.push_back(preset.Get());
    }
    for (const GeneratorSettings::PresetWithChunkNum& fixed : Generator.Preinstalled) {
        presets.push_back(fixed.Preset.Get());
    }
    for (const GeneratorSettingsByLevel& band : Generator.SettingsByLevel) {
        for (const PresetWithWeight& weighted : band.PresetsOverride) {
            presets.push_back(weighted.Preset.Get());
        }
    }
    // Unset references are removed at the end, so callers can dereference each pointer without a
    // test.
    std::erase(presets, nullptr);
    return presets;
}

void MiningConfig::CheckBackgrounds() const {
    std::set<std::string> ids;
    for (const MiningBackgroundConfig& background : Sprites.Backgrounds.Backgrounds) {
        // A saved cell uses an empty id to mean no background, so a background without an id could
        // not be told from none.
        if (background.Id.empty()) {
            Throw("a mining background has no Id");
        }
        if (!ids.insert(background.Id).second) {
            Throw("two mining backgrounds share the id " + background.Id);
        }
    }
}

void MiningConfig::CheckGenerator() const {
    if (Generator.SettingsByLevel.empty()) {
        Throw("the mining generator needs at least one entry in SettingsByLevel");
    }
    // Starting one below the first limit lets the first band pass: a limit of 10 is compared with
    // 9.
    std::int32_t previous = Generator.SettingsByLevel.front().MaxLevel - 1;
    for (const GeneratorSettingsByLevel& band : Generator.SettingsByLevel) {
        // Equal limits are refused too, since GetSettingsFor would stop at the first of the two
        // and never reach the second.
        if (band.MaxLevel <= previous) {
            Throw(Format("the generator's bands must rise in MaxLevel; {0} follows {1}", band.MaxLevel, previous));
        }
        if (band.TakePresetChance < 0.0f || band.TakePresetChance > 100.0f) {
            Throw(Format("TakePresetChance {0} lies outside 0 to 100", band.TakePresetChance));
        }
        previous = band.MaxLevel;
    }
    for (const MiningPresetConfig* preset : AllPresets()) {
        CheckPreset(*preset);
    }
}

void MiningConfig::CheckPreset(const MiningPresetConfig& preset) const {
    // With chunks of six rows and a width of 7, a preset needs exactly 42 cells; both factors are
    // converted before multiplying so that the result compares with size() in the same type.
    const std::size_t expected =
        static_cast<std::size_t>(GeneratorSettings::ChunkSize()) * static_cast<std::size_t>(Field.Width);
    if (preset.Cells.size() != expected) {
        Throw(Format("the mining preset {0} has {1} cells, not six rows of {2}", preset.Id(), preset.Cells.size(),
                     Field.Width));
    }
}

}
