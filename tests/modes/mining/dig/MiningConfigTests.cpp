/*
 * Checks the mining configuration in two ways: its lookups at and beyond the edges of their lists,
 * and the content check that guards the shipped asset. The plain tests fill small settings by hand
 * and need no asset, while the MiningContentTest cases load the real one through the engine
 * fixture. The fault cases copy the loaded configuration, spoil the copy in one place and expect
 * CheckContent to throw, so the loaded object must stay as it was from one case to the next.
 */
#include "MiningFieldFixture.h"
#include "engine/assets/Assets.h"
#include "modes/mining/dig/MiningPresetConfig.h"

namespace game {
namespace {

// Sets MaxLevel alone and leaves the rest at its defaults, so that a test can tell bands apart by
// this one number.
MiningConfig::GeneratorSettingsByLevel Band(std::int32_t maxLevel) {
    MiningConfig::GeneratorSettingsByLevel band;
    band.MaxLevel = maxLevel;
    return band;
}

TEST(MiningConfigTest, BandsAreTakenInListOrder) {
    MiningConfig::GeneratorSettings generator;
    // Without bands there is no last entry to fall back on, so the lookup throws.
    EXPECT_ANY_THROW(generator.GetSettingsFor(0));
    // Unsorted on purpose: level 3 fits all three bands and gets 10 because that one stands first,
    // while level 11 passes over 10 and 5 and lands on 30.
    generator.SettingsByLevel = {Band(10), Band(5), Band(30)};
    EXPECT_EQ(generator.GetSettingsFor(10).MaxLevel, 10);
    EXPECT_EQ(generator.GetSettingsFor(3).MaxLevel, 10) << "the first qualifying entry, not the tightest";
    EXPECT_EQ(generator.GetSettingsFor(11).MaxLevel, 30);
    EXPECT_EQ(generator.GetSettingsFor(500).MaxLevel, 30) << "deeper than every band: the last";
    EXPECT_EQ(MiningConfig::GeneratorSettings::ChunkSize(), 6);
}

TEST(MiningConfigTest, IndexLookupsGiveNothingOutsideTheirLists) {
    MiningConfig config;
    config.Sprites.TileSprites.resize(3);
    config.Sprites.TileSprites[1].SpritesByHealth.resize(2);
    // Tile sprites are listed from sand onwards: sand is type 1 and takes index 0, stone is type 2
    // and takes index 1, which leaves empty, type 0, without an entry.
    EXPECT_EQ(config.Sprites.GetTileSprites(MiningCellType::Empty), nullptr);
    EXPECT_EQ(config.Sprites.GetTileSprites(MiningCellType::Stone), &config.Sprites.TileSprites[1]);
    const MiningConfig::TilesSpritesData& stone = config.Sprites.TileSprites[1];
    // Health 0 is a cell already dug out and health 3 lies one past the two sprites; both must
    // give null instead of reading outside the list.
    EXPECT_EQ(stone.GetSpriteByHealth(0), nullptr);
    EXPECT_EQ(stone.GetSpriteByHealth(3), nullptr);

    const MiningConfig::CornerSpritesData& corners = stone.CornerSprites;
    // A corner needs a step of -1 or 1 on both axes, so a 0 names none. Negative y points up: (1,
    // -1) is right and top, (-1, 1) left and bottom.
    EXPECT_EQ(corners.GetSprites(0, 1), nullptr);
    EXPECT_EQ(corners.GetSprites(1, -1), &corners.RightTopCorner);
    EXPECT_EQ(corners.GetSprites(-1, 1), &corners.LeftBottomCorner);

    // With two entries the drill is found at index 1 and TNT falls past the end.
    config.ToolResources.Tools.resize(2);
    EXPECT_EQ(config.ToolResources.GetToolSettings(MiningToolType::Drill), &config.ToolResources.Tools[1]);
    EXPECT_EQ(config.ToolResources.GetToolSettings(MiningToolType::Tnt), nullptr);

    MiningBackgroundConfig background{"Rocks", {{{nullptr, nullptr}}}};
    EXPECT_EQ(background.GetSprite({1, 0}), nullptr);
    EXPECT_EQ(background.GetSprite({0, 2}), nullptr);
    MiningItemConfig item;
    EXPECT_EQ(item.Sprites.GetSpriteForCell(MiningCellType::Sand), nullptr);
}

TEST(MiningConfigTest, RewardListsByKind) {
    // Both reward lists are empty here, so the checks compare addresses; comparing contents could
    // not tell the common list from the room list.
    const MiningConfig::GeneratorSettingsByLevel band = Band(1);
    EXPECT_EQ(band.GetAvailableRewardsFor(RandomRewardType::None), nullptr);
    EXPECT_EQ(band.GetAvailableRewardsFor(RandomRewardType::Common), &band.AvailableRewards);
    EXPECT_EQ(band.GetAvailableRewardsFor(RandomRewardType::Room), &band.RoomRewards);
    // None is an accepted kind that merely has no list, whereas the cast value 3 must throw and
    // not pass for it.
    EXPECT_ANY_THROW(band.GetAvailableRewardsFor(static_cast<RandomRewardType>(3)));
}

using MiningContentTest = engine::EngineTest;

TEST_F(MiningContentTest, TheGamesConfigurationLoadsAndPassesItsChecks) {
    const Ref<MiningConfig> config = Assets::Require<MiningConfig>("Mining/MiningConfig");
    EXPECT_NO_THROW(config->CheckContent());
    EXPECT_EQ(config->Field.Width, 7);
    // An assertion and not an expectation, because the next line reads through the item.
    ASSERT_TRUE(config->Tools.DynamiteBox.Item);
    EXPECT_FALSE(config->Tools.DynamiteBox.Item->Reward);
    EXPECT_EQ(config->Generator.GetSettingsFor(0).MaxLevel, 30);
}

/// An item that no configuration lists.
Ref<MiningItemConfig> StrayItem() {
    Ref<MiningItemConfig> item = New<MiningItemConfig>();
    item->Id = 99;
    return item;
}

/// A preset the width of the shipped field, one of whose cells holds the item.
Ref<MiningPresetConfig> PresetHolding(const Ref<MiningItemConfig>& item) {
    // Six rows of seven make 42 cells, the size the check accepts at width 7, so the item in cell
    // 3 is the only thing that can be wrong with this preset.
    Ref<MiningPresetConfig> preset = New<MiningPresetConfig>();
    preset->Cells.resize(6 * 7);
    preset->Cells[3].Item = item;
    return preset;
}

/// The shipped configuration with one fault each.
TEST_F(MiningContentTest, ChecksNameEachFault) {
    const Ref<MiningConfig> shipped = Assets::Require<MiningConfig>("Mining/MiningConfig");
    // Each entry pairs a name, printed when the check fails to throw, with the function that does
    // the spoiling.
    const std::vector<std::pair<std::string, std::function<void(MiningConfig&)>>> faults = {
        {"window deeper than high", [](MiningConfig& c) { c.Field.VisibleDepth = c.Field.Height + 1; }},
        {"no width", [](MiningConfig& c) { c.Field.Width = 0; }},
        {"shovels that never refill", [](MiningConfig& c) { c.Tools.Shovel.ReplenishTime = 0; }},
        {"a tool without its resource", [](MiningConfig& c) { c.ToolResources.Tools.pop_back(); }},
        {"two items with one id", [](MiningConfig& c) { c.AllItems.push_back(c.AllItems.front()); }},
        {"a box item outside the list", [](MiningConfig& c) { c.AllItems.pop_back(); }},
        {"no bands", [](MiningConfig& c) { c.Generator.SettingsByLevel.clear(); }},
        {"bands out of order",
         [](MiningConfig& c) {
             // Swapping only the limits leaves the rest of both bands intact, so their order alone
             // is at fault.
             std::swap(c.Generator.SettingsByLevel[0].MaxLevel, c.Generator.SettingsByLevel[1].MaxLevel);
         }},
        {"a chance above 100", [](MiningConfig& c) { c.Generator.SettingsByLevel[0].TakePresetChance = 101.0f; }},
        {"a preset of the wrong size", [](MiningConfig& c) { c.Field.Width = 6; }},
        {"a box item that only shares a listed id",
         [](MiningConfig& c) {
             // The twin has a listed id but is another object; a check that compared ids would let
             // it pass.
             Ref<MiningItemConfig> twin = New<MiningItemConfig>();
             twin->Id = c.Tools.DynamiteBox.Item->Id;
             c.Tools.DynamiteBox.Item = twin;
         }},
        {"a band reward outside the list",
         [](MiningConfig& c) { c.Generator.SettingsByLevel[0].AvailableRewards.push_back({StrayItem(), 1.0f}); }},
        {"a room reward outside the list",
         [](MiningConfig& c) { c.Generator.SettingsByLevel[1].RoomRewards.push_back({StrayItem(), 1.0f}); }},
        {"a preset item outside the list",
         [](MiningConfig& c) { c.Generator.Presets.push_back(PresetHolding(StrayItem())); }},
        {"a band's preset of the wrong size",
         [](MiningConfig& c) {
             c.Generator.SettingsByLevel[0].PresetsOverride.push_back({New<MiningPresetConfig>(), 1.0f});
         }},
        {"two backgrounds with one id",
         [](MiningConfig& c) { c.Sprites.Backgrounds.Backgrounds = {{"Rocks", {}}, {"Rocks", {}}}; }},
    };
    for (const auto& [name, spoil] : faults) {
        // The copy still shares the objects behind its Refs with the shipped asset. The functions
        // above therefore change lists, plain values or the Ref itself and never write through a
        // shared Ref, which would spoil the later cases too.
        MiningConfig config = *shipped;
        spoil(config);
        EXPECT_ANY_THROW(config.CheckContent()) << name;
    }
    // The counterpart of the stray preset item: the same preset with a listed item passes, so the
    // other case fails for its item and not for its size.
    MiningConfig listed = *shipped;
    listed.Generator.Presets.push_back(PresetHolding(shipped->AllItems.front()));
    EXPECT_NO_THROW(listed.CheckContent()) << "a preset holding a listed item passes";
}

}
}
