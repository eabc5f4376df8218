/*
 * Checks how the chunks of a mine are made, from random rows or from presets, in a field five
 * cells wide with six rows to a chunk. A scripted random source logs its draws and can be fed
 * floats, so tests can name the exact draws and cells; two tests use a seeded source and check
 * rules over 240 rows. The fixture wires helper, factories and generator to one config, which a
 * test adjusts before it generates. The generator remembers its latest presets and where the way
 * down leads, so the order of GenerateChunk calls matters.
 */
#include "ScriptedRandom.h"
#include "core/random/SystemRandom.h"
#include "engine/render/Sprite.h"
#include "modes/mining/dig/CellsFactory.h"
#include "modes/mining/dig/ChunksFactory.h"
#include "modes/mining/dig/ChunksGenerator.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningHelper.h"
#include "modes/mining/dig/MiningItemConfig.h"
#include "modes/mining/dig/MiningPresetConfig.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A pair is a count and its weight: {{1, 1}, {3, 1}} gives 1 or 3 with equal chance.
MiningConfig::CountsSettings Counts(std::vector<MiningConfig::CountWithWeight> counts) {
    return MiningConfig::CountsSettings{std::move(counts)};
}

/// A band whose rows are all sand: every count is 0.
MiningConfig::GeneratorSettingsByLevel SandBand(std::int32_t maxLevel) {
    MiningConfig::GeneratorSettingsByLevel band;
    // The band's last depth, itself included: with 2 the band covers rows 0 to 2.
    band.MaxLevel = maxLevel;
    // A single entry holds the whole weight, so the result is certain. The draw still takes place
    // and appears in the log.
    band.EmptyCount = Counts({{0, 1}});
    band.IndestructibleCount = Counts({{0, 1}});
    band.StonesCount = Counts({{0, 1}});
    band.DynamiteCount = Counts({{0, 1}});
    band.RewardsCount = Counts({{0, 1}});
    return band;
}

/// A five-wide field. Gold may lie in empty, sand and stone cells, the nugget only in sand, the box in sand.
class ChunksGeneratorTest : public EngineTest {
protected:
    ChunksGeneratorTest() {
        // The first number is the width and the last one the rows of a chunk.
        Config->Field = {5, 10, 6};
        Gold = MakeItem(1, {true, true, true});
        Nugget = MakeItem(2, {false, true, false});
        Box = MakeItem(3, {false, true, false});
        Config->AllItems = {Gold, Nugget, Box};
        // Dynamite draws place this item, so a 'd' in a row stands for them.
        Config->Tools.DynamiteBox.Item = Box;
        // One band reaches below the deepest row generated here, as the longest runs have 240
        // rows.
        Config->Generator.SettingsByLevel = {SandBand(100000)};
    }

    // Members are built in this order, and the generator needs the ones above it. Tests change the
    // config object in place, so the generator sees their settings although it was built earlier.
    Ref<MiningConfig> Config = New<MiningConfig>();
    Ref<MiningItemConfig> Gold;
    Ref<MiningItemConfig> Nugget;
    Ref<MiningItemConfig> Box;
    MiningHelper Helper{[this] { return Config.Get(); }};
    CellsFactory Cells{Helper};
    ChunksFactory ChunkMaker{Cells, Helper};
    Ref<ScriptedRandom> Random = New<ScriptedRandom>();
    ChunksGenerator Generator{Helper, ChunkMaker, Cells, Random};

    // Refers into the list of bands, so a reference must not be kept once a test replaces that
    // list.
    MiningConfig::GeneratorSettingsByLevel& Band() { return Config->Generator.SettingsByLevel[0]; }

    static Ref<MiningItemConfig> MakeItem(std::int32_t id, std::vector<bool> spriteByCellType) {
        Ref<MiningItemConfig> item = New<MiningItemConfig>();
        item->Id = id;
        for (const bool hasSprite : spriteByCellType) {
            // The place in the list is the cell type: empty, sand, stone. A null picture means
            // that the item must not be drawn for that type.
            item->Sprites.Sprites.push_back(hasSprite ? New<Sprite>(std::string(Svg)) : nullptr);
        }
        return item;
    }

    /// A preset of six rows from letters: '.' empty, 'S' sand, 'H' stone, 'X' indestructible.
    static Ref<MiningPresetConfig> MakePreset(const std::string& name, float weight, const std::string& letters) {
        Ref<MiningPresetConfig> preset = New<MiningPresetConfig>();
        // The last part of the path is the name under which LastPresets reports the preset.
        preset->SetAssetPath("Mining/Presets/" + name);
        preset->Weight = weight;
        // Cells are listed row by row, five to a row, so 30 letters fill a chunk. A letter other
        // than '.', 'H' and 'X' becomes sand.
        for (const char letter : letters) {
            MiningPresetConfig::CellData cell;
            cell.Type = letter == '.'   ? MiningCellType::Empty
                        : letter == 'H' ? MiningCellType::Stone
                        : letter == 'X' ? MiningCellType::Indestructible
                                        : MiningCellType::Sand;
            preset->Cells.push_back(cell);
        }
        return preset;
    }

    /// A row as type letters, each followed by its item: 'g' gold, 'n' nugget, 'd' box, '-' none.
    std::string Row(const Chunk& chunk, std::size_t row) const {
        std::string text;
        for (const Ref<MiningCell>& cell : chunk.Cells.at(row)) {
            // Indexed by the number of the cell type, so the letters have to keep the order of the
            // enum.
            const char types[] = {'.', 'S', 'H', 'X'};
            text += types[static_cast<int>(cell->Type())];
            const MiningItemConfig* item = cell->Item().Get();
            text += item == Gold.Get() ? 'g' : item == Nugget.Get() ? 'n' : item == Box.Get() ? 'd' : '-';
        }
        return text;
    }

    // The preset chance is the draw logged as "range 100". Its absence shows that the chance was
    // not even asked for, which is more than that no preset came.
    bool DrewPercent() const { return std::ranges::count(Random->Draws, "range 100") > 0; }

    static constexpr const char* Svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";
};

TEST_F(ChunksGeneratorTest, RandomRowDrawsInTheFixedOrderAndFillsCandidatesInInsertionOrder) {
    Band().EmptyCount = Counts({{1, 1}});
    Band().IndestructibleCount = Counts({{1, 1}});
    Band().StonesCount = Counts({{1, 1}});
    Band().DynamiteCount = Counts({{1, 1}});
    Band().RewardsCount = Counts({{1, 1}});
    Band().AvailableRewards = {{Gold, 1}};

    const Chunk chunk = Generator.GenerateChunk(0, nullptr);

    ASSERT_EQ(chunk.Cells.size(), 6u);
    // One row takes 16 draws: 3 for counts, 4 to shuffle, 2 for the dynamite, 3 for the reward and
    // 4 to shuffle again.
    const std::vector<std::string> firstRow(Random->Draws.begin(), Random->Draws.begin() + 16);
    EXPECT_EQ(firstRow,
              (std::vector<std::string>{"float", "float", "float", "int 5", "int 4", "int 3", "int 2", "float", "int 2",
                                        "float", "int 2", "float", "int 5", "int 4", "int 3", "int 2"}))
        << "counts, shuffle, dynamite count and pick among two sands, reward count, pick among the stone and the"
           " sand left, the reward's item, shuffle";
    EXPECT_FALSE(DrewPercent()) << "chunk 0 lies within the distance of the last preset chunk";
    // Appended empty, bedrock, stone, sand, sand; every pick takes index 0 of what is left.
    EXPECT_EQ(Row(chunk, 0), "HgSdS-.-X-");
    EXPECT_EQ(Random->Draws.size(), 6u * 16u);
}

TEST_F(ChunksGeneratorTest, CountsBeyondTheWidthAreCutInOrderAndLeaveNoSand) {
    // Each count asks for 3 of the 5 cells: empty gets 3, bedrock the 2 that are left, and stone
    // and sand none.
    Band().EmptyCount = Counts({{3, 1}});
    Band().IndestructibleCount = Counts({{3, 1}});
    Band().StonesCount = Counts({{3, 1}});

    const Chunk chunk = Generator.GenerateChunk(0, nullptr);

    for (std::size_t row = 0; row < 6; ++row) {
        const std::string text = Row(chunk, row);
        EXPECT_EQ(std::ranges::count(text, '.'), 3) << text;
        EXPECT_EQ(std::ranges::count(text, 'X'), 2) << text;
        EXPECT_EQ(std::ranges::count(text, 'H'), 0) << text;
        EXPECT_EQ(std::ranges::count(text, 'S'), 0) << text;
    }
}

TEST_F(ChunksGeneratorTest, EachRowTakesTheBandOfItsOwnDepth) {
    Config->Generator.SettingsByLevel = {SandBand(2), SandBand(100000)};
    // Five stones fill the width, so a row tells at a glance which band it came from.
    Config->Generator.SettingsByLevel[0].StonesCount = Counts({{5, 1}});

    const Chunk chunk = Generator.GenerateChunk(0, nullptr);

    EXPECT_EQ(Row(chunk, 2), "H-H-H-H-H-");
    EXPECT_EQ(Row(chunk, 3), "S-S-S-S-S-") << "row 3 lies past the first band's MaxLevel 2";
}

TEST_F(ChunksGeneratorTest, RandomPresetsKeepTheirDistanceFromTheLastPresetChunk) {
    // The last preset chunk starts out as 0 and the distance has to exceed 2. Chunks 1 and 2 are
    // too near, and chunk 3 is the first where the chance is drawn.
    Config->Generator.MinDistanceBetweenPresets = 2;
    Config->Generator.PresetNoRepeatCount = 1;
    Config->Generator.Presets = {MakePreset("Cave", 1, std::string(30, '.'))};
    Band().TakePresetChance = 100;
    Random->Floats.assign(200, 0.0f);

    for (std::int32_t chunkNum = 0; chunkNum <= 2; ++chunkNum) {
        EXPECT_EQ(Row(Generator.GenerateChunk(chunkNum, nullptr), 0), "S-S-S-S-S-") << "chunk " << chunkNum;
    }
    EXPECT_FALSE(DrewPercent()) << "no chance is drawn while the distance rule forbids";

    const Chunk fourth = Generator.GenerateChunk(3, nullptr);
    EXPECT_TRUE(DrewPercent());
    EXPECT_EQ(Row(fourth, 5), ".-.-.-.-.-");
    EXPECT_EQ(Generator.LastChunkNumFromPreset(), 3);
    EXPECT_EQ(Generator.LastPresets(), (std::vector<std::string>{"Cave"}));
}

TEST_F(ChunksGeneratorTest, FixedPresetIgnoresDistanceChanceAndRecentList) {
    const Ref<MiningPresetConfig> fixed = MakePreset("Start", 0, std::string(30, 'H'));
    Config->Generator.MinDistanceBetweenPresets = 5;
    Config->Generator.PresetNoRepeatCount = 2;
    // Both chunks lie within the distance of 5, and chunk 1 repeats a preset still in the recent
    // list. The weight of 0 does not matter either, since nothing is drawn.
    Config->Generator.Preinstalled = {{0, MakePreset("Replaced", 0, "")}, {0, fixed}, {1, fixed}};

    EXPECT_EQ(Row(Generator.GenerateChunk(0, nullptr), 0), "H-H-H-H-H-") << "the later entry for chunk 0 holds";
    EXPECT_EQ(Row(Generator.GenerateChunk(1, nullptr), 0), "H-H-H-H-H-") << "recently used, yet fixed";
    EXPECT_FALSE(DrewPercent());
    EXPECT_EQ(Generator.LastPresets(), (std::vector<std::string>{"Start", "Start"}));
    EXPECT_EQ(Generator.LastChunkNumFromPreset(), 1);
}

TEST_F(ChunksGeneratorTest, PresetChanceDecidesWhetherAPresetIsDrawn) {
    Config->Generator.Presets = {MakePreset("Cave", 1, std::string(30, '.'))};
    struct Case {
        float Chance;
        float Draw;
        bool Taken;
    };
    // A preset is taken when the draw is below the chance: 29.9 against 30 takes it, 30.0 does
    // not, and a chance of 0 fails even for a draw of 0.
    for (const Case c : {Case{0, 0.0f, false}, Case{100, 99.9f, true}, Case{30, 30.0f, false}, Case{30, 29.9f, true}}) {
        Band().TakePresetChance = c.Chance;
        Random->Floats = {c.Draw};
        // An empty model clears the history, so a preset taken in one case cannot hold back chunk
        // 10 in the next.
        Generator.LoadFrom(MiningComponent::Model());
        EXPECT_EQ(Row(Generator.GenerateChunk(10, nullptr), 0) == ".-.-.-.-.-", c.Taken)
            << "chance " << c.Chance << " draw " << c.Draw;
    }
}

TEST_F(ChunksGeneratorTest, RecentPresetsAreLeftOutOfTheDrawUnlessTheCountIsZero) {
    // The Cave is drawn here whenever it is a candidate, so a Vault shows that it was left out.
    // The chunk numbers go up by 3 to leave room between presets.
    Config->Generator.Presets = {MakePreset("Cave", 10, std::string(30, '.')),
                                 MakePreset("Vault", 1, std::string(30, 'H'))};
    Band().TakePresetChance = 100;
    Config->Generator.PresetNoRepeatCount = 1;

    EXPECT_EQ(Row(Generator.GenerateChunk(3, nullptr), 0), ".-.-.-.-.-");
    EXPECT_EQ(Row(Generator.GenerateChunk(6, nullptr), 0), "H-H-H-H-H-") << "the cave was the last preset";
    EXPECT_EQ(Generator.LastPresets(), (std::vector<std::string>{"Vault"}));

    Config->Generator.PresetNoRepeatCount = 0;
    EXPECT_EQ(Row(Generator.GenerateChunk(9, nullptr), 0), ".-.-.-.-.-");
    EXPECT_TRUE(Generator.LastPresets().empty());
    EXPECT_EQ(Row(Generator.GenerateChunk(12, nullptr), 0), ".-.-.-.-.-") << "nothing is remembered";
}

TEST_F(ChunksGeneratorTest, BandOverrideReplacesTheGeneralPresets) {
    Config->Generator.Presets = {MakePreset("Cave", 10, std::string(30, '.'))};
    Band().PresetsOverride = {{MakePreset("Vault", 0, std::string(30, 'H')), 1}};
    Band().TakePresetChance = 100;

    EXPECT_EQ(Row(Generator.GenerateChunk(3, nullptr), 0), "H-H-H-H-H-") << "the override's own weight counts";

    Band().PresetsOverride = {{MakePreset("Vault", 0, std::string(30, 'H')), 0}};
    // With the recent list off, the Vault used just before is not held back for that reason, so
    // its weight of 0 is what rules it out. The Cave does not step in, as the override still
    // replaces the general list.
    Config->Generator.PresetNoRepeatCount = 0;
    EXPECT_EQ(Row(Generator.GenerateChunk(6, nullptr), 0), "S-S-S-S-S-") << "no candidate with weight: random rows";
}

TEST_F(ChunksGeneratorTest, PresetCellsTakeTheirItemsOrDrawRewardsForTheirType) {
    Ref<MiningPresetConfig> preset = MakePreset("Room", 1, "..SH.");
    preset->Cells[0].RandomRewardType = RandomRewardType::Room;
    // An item set by hand is placed as it is: the box has no picture for an empty cell, yet it
    // appears there.
    preset->Cells[1].Item = Box;
    preset->Cells[2].RandomRewardType = RandomRewardType::Common;
    preset->Cells[3].RandomRewardType = RandomRewardType::Common;
    Band().RoomRewards = {{Gold, 1}};
    Band().AvailableRewards = {{Nugget, 1}};

    const Chunk chunk = Generator.GenerateChunk(4, preset.Get());

    EXPECT_EQ(Row(chunk, 0), ".g.dSnH-.-") << "the nugget has no picture in stone, so the stone gets nothing";
    EXPECT_EQ(Row(chunk, 1), "S-S-S-S-S-") << "positions the preset lacks are plain sand";
    EXPECT_EQ(Row(chunk, 5), "S-S-S-S-S-");
    EXPECT_EQ(Generator.LastChunkNumFromPreset(), 4) << "a given preset counts as a preset chunk";
    // The Room cell and the sand cell draw once each. The stone has no candidate left once the
    // nugget is ruled out, so it draws nothing.
    EXPECT_EQ(std::ranges::count(Random->Draws, "float"), 2) << "one pick per random cell with candidates";
}

TEST_F(ChunksGeneratorTest, ItemsOnlyLieInCellsThatMayHoldThem) {
    const Ref<SystemRandom> seeded = New<SystemRandom>(7);
    ChunksGenerator generator{Helper, ChunkMaker, Cells, seeded};
    Band().EmptyCount = Counts({{1, 1}});
    // With 3 stones, 1 empty and 1 bedrock cell a row has no sand left. Dynamite then has no place
    // to go and the nugget none either, so the counts cannot always be met.
    Band().StonesCount = Counts({{1, 1}, {3, 1}});
    Band().IndestructibleCount = Counts({{0, 1}, {1, 1}});
    Band().DynamiteCount = Counts({{1, 1}, {2, 1}});
    Band().RewardsCount = Counts({{2, 1}, {4, 1}});
    Band().AvailableRewards = {{Gold, 1}, {Nugget, 3}};
    std::int32_t rewards = 0;
    for (std::int32_t chunkNum = 0; chunkNum < 40; ++chunkNum) {
        for (const std::vector<Ref<MiningCell>>& row : generator.GenerateChunk(chunkNum, nullptr).Cells) {
            ASSERT_EQ(row.size(), 5u);
            for (const Ref<MiningCell>& cell : row) {
                const MiningItemConfig* item = cell->Item().Get();
                if (item == Box.Get()) {
                    EXPECT_EQ(cell->Type(), MiningCellType::Sand);
                } else if (item) {
                    ++rewards;
                    // Gold has a picture for empty cells too, but random rows leave those without
                    // rewards.
                    EXPECT_TRUE(cell->Type() == MiningCellType::Sand || cell->Type() == MiningCellType::Stone);
                    EXPECT_FALSE(item == Nugget.Get() && cell->Type() == MiningCellType::Stone);
                }
            }
        }
    }
    EXPECT_GT(rewards, 100) << "rewards are placed at all";
}

TEST_F(ChunksGeneratorTest, LoadedChunksArePaddedWithSandFromTheirLastRowOn) {
    Chunk fourRows;
    for (int row = 0; row < 4; ++row) {
        // The five places share one cell object, which is enough here as just its type is read.
        fourRows.Cells.push_back(std::vector<Ref<MiningCell>>(5, Cells.CreateStone()));
    }
    Generator.CheckLoadedChunk(fourRows);
    ASSERT_EQ(fourRows.Cells.size(), 6u);
    EXPECT_EQ(Row(fourRows, 3), "H-H-H-H-H-");
    EXPECT_EQ(Row(fourRows, 4), "S-S-S-S-S-");
    EXPECT_EQ(Row(fourRows, 5), "S-S-S-S-S-");

    Chunk shortRow;
    shortRow.Cells.push_back({Cells.CreateStone(), Cells.CreateStone()});
    shortRow.Cells.push_back({Cells.CreateEmpty()});
    // Row 1 is the last one, so it grows from one cell to five and rows 2 to 5 are added. Row 0
    // keeps its two cells.
    Generator.CheckLoadedChunk(shortRow);
    EXPECT_EQ(Row(shortRow, 0), "H-H-") << "rows above the last one read are left as they are";
    EXPECT_EQ(Row(shortRow, 1), ".-S-S-S-S-");
    EXPECT_EQ(shortRow.Cells.size(), 6u);

    Chunk empty;
    Generator.CheckLoadedChunk(empty);
    EXPECT_EQ(empty.Cells.size(), 6u);
    EXPECT_EQ(Row(empty, 0), "S-S-S-S-S-");
}

TEST_F(ChunksGeneratorTest, HistoryMovesThroughTheModel) {
    MiningComponent::Model model;
    model.LastChunkNumFromPreset = 12;
    model.LastPresets = {"Cave", "Vault"};
    Generator.LoadFrom(model);
    MiningComponent::Model saved;
    // No chunk is generated in between, so the model has to come back unchanged.
    Generator.SaveTo(saved);
    EXPECT_EQ(saved.LastChunkNumFromPreset, 12);
    EXPECT_EQ(saved.LastPresets, model.LastPresets);
}

/// Whether the rows, taken from the top, leave a way down through cells that can be dug, moving only down and
/// sideways; the first row counts as reached wherever it can be dug.
bool LeaveAWayDown(const std::vector<std::vector<Ref<MiningCell>>>& rows) {
    // Holds the columns through which the row above can be left. The list of rows must not be
    // empty, and the rows need one width, since columns are compared by index.
    std::vector<bool> reached(rows.front().size(), true);
    for (const std::vector<Ref<MiningCell>>& row : rows) {
        std::vector<bool> next(row.size(), false);
        for (std::size_t column = 0; column < row.size(); ++column) {
            // A cell is entered from above, so sand under an unreached column does not count by
            // itself. It can still be reached sideways from a neighbour in its row.
            if (!reached[column] || row[column]->Type() == MiningCellType::Indestructible) {
                continue;
            }
            // The index is unsigned: going left from 0 wraps to a huge number, and the comparison
            // with the size ends the loop.
            for (std::size_t left = column; left < row.size() && row[left]->Type() != MiningCellType::Indestructible;
                 --left) {
                next[left] = true;
            }
            for (std::size_t right = column; right < row.size() && row[right]->Type() != MiningCellType::Indestructible;
                 ++right) {
                next[right] = true;
            }
        }
        if (std::ranges::find(next, true) == next.end()) {
            return false;
        }
        // Replaces the set and does not add to it, so a column closed in this row stays closed
        // below unless the way comes back to it.
        reached = next;
    }
    return true;
}

TEST_F(ChunksGeneratorTest, BedrockNeverWallsTheMineAcrossItsWidth) {
    const Ref<SystemRandom> seeded = New<SystemRandom>(21);
    ChunksGenerator generator{Helper, ChunkMaker, Cells, seeded};
    // A count of 5 fills the width, so such a row is a closed wall unless the generator opens a
    // cell.
    Band().IndestructibleCount = Counts({{2, 1}, {3, 2}, {5, 1}});
    Band().StonesCount = Counts({{1, 1}});
    std::vector<std::vector<Ref<MiningCell>>> rows;
    std::int32_t bedrock = 0;
    for (std::int32_t chunkNum = 0; chunkNum < 40; ++chunkNum) {
        for (const std::vector<Ref<MiningCell>>& row : generator.GenerateChunk(chunkNum, nullptr).Cells) {
            // The rows of the 40 chunks go into one list, so the way is followed across the chunk
            // borders as well.
            rows.push_back(row);
            bedrock += static_cast<std::int32_t>(std::ranges::count_if(
                row, [](const Ref<MiningCell>& cell) { return cell->Type() == MiningCellType::Indestructible; }));
        }
    }
    EXPECT_TRUE(LeaveAWayDown(rows));
    // The draws average (2 + 2 * 3 + 5) / 4 = 3.25 cells a row, about 780 in 240 rows. The bound
    // is 720 - 120 = 600, so clearing away bedrock freely would fail.
    EXPECT_GT(bedrock, 240 * 3 - 240 / 2) << "a row loses at most the one bedrock cell that would close it";
}

TEST_F(ChunksGeneratorTest, BedrockJoinedCornerToCornerIsOpenedWhereItWouldCloseTheWay) {
    const Ref<MiningPresetConfig> staircase = MakePreset("Staircase", 1,
                                                         "XSSSS"
                                                         "SXSSS"
                                                         "SSXSS"
                                                         "SSSXS"
                                                         "SSSSX"
                                                         "SSSSS");

    // The reached columns shrink from 1-4 to 2-4, 3-4 and then 4 alone in row 3. Row 4 has bedrock
    // in column 4, and its sand in columns 0 to 3 lies under cells that were not reached, so the
    // bedrock is turned into sand.
    const Chunk chunk = Generator.GenerateChunk(3, staircase.Get());

    EXPECT_EQ(Row(chunk, 3), "S-S-S-X-S-") << "the cell right of the stair still leads down";
    EXPECT_EQ(Row(chunk, 4), "S-S-S-S-S-") << "the last stair would close every way down";
    EXPECT_EQ(Row(chunk, 0), "X-S-S-S-S-");
}

TEST_F(ChunksGeneratorTest, ChunkUnderALoadedOneKeepsTheWayThatTheSavedRowsLeave) {
    Chunk saved;
    for (const char* letters : {"SSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS", "XXXXS"}) {
        std::vector<Ref<MiningCell>>& row = saved.Cells.emplace_back();
        for (const char* letter = letters; *letter != '\0'; ++letter) {
            row.push_back(*letter == 'X' ? Cells.Create(MiningCellType::Indestructible) : Cells.CreateSand());
        }
    }
    // Tells the generator where the way through the saved rows ends, which is column 4 here. It
    // has to come before chunk 3 is generated.
    Generator.FollowLoadedChunk(2, saved);
    const Ref<MiningPresetConfig> ledge = MakePreset("Ledge", 1, "SXXXX");

    const Chunk chunk = Generator.GenerateChunk(3, ledge.Get());

    // The sand in column 0 does not help, because the saved row above it is bedrock there.
    EXPECT_EQ(Row(chunk, 0), "S-X-X-X-S-") << "the saved way ends in the right column, and the bedrock under it opens";
}

}
}
