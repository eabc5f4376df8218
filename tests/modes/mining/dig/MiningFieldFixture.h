/*
 * Provides the common bench for the mining field tests: small test doubles for chunk generation,
 * level, rewards and effects, and a fixture that wires them to the real field classes. A test
 * writes chunk layouts as letters; the chunk store asks the generator for a chunk when one of its
 * cells is first needed, so layouts must be in place before that. Damage enters through a field
 * and shows up as changed cells, collected rewards and effect texts. The two fields share the
 * chunk store and the rewards collector, while each has its own level, action player and effects.
 */
#pragma once

#include "meta/rewards/kinds/GoldReward.h"
#include "modes/mining/dig/AnimatedActionsPlayer.h"
#include "modes/mining/dig/AnimatedCellsProvider.h"
#include "modes/mining/dig/CellsFactory.h"
#include "modes/mining/dig/ChunksFactory.h"
#include "modes/mining/dig/EffectsPlayerProvider.h"
#include "modes/mining/dig/IChunksGenerator.h"
#include "modes/mining/dig/ILevelUpdater.h"
#include "modes/mining/dig/IRewardsCollector.h"
#include "modes/mining/dig/ImmediateActionsPlayer.h"
#include "modes/mining/dig/MiningChunks.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningField.h"
#include "modes/mining/dig/MiningHelper.h"
#include "modes/mining/dig/MiningItemConfig.h"
#include "modes/mining/dig/RealCellsProvider.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game {

/// A level that jumps, as the real field's does, counting its changes.
class TestLevelUpdater final : public ILevelUpdater {
public:
    // The level has no position between two whole numbers, so progress, floor, ceiling and
    // rounding all give the same value.
    float LevelProgress() const override { return static_cast<float>(Level); }
    std::int32_t TargetLevel() const override { return Level; }
    bool IsScrolling() const override { return false; }
    std::int32_t FloorProgress() const override { return Level; }
    std::int32_t CeilProgress() const override { return Level; }
    std::int32_t RoundProgress() const override { return Level; }
    Event<>& OnLevelProgressChanged() override { return Changed; }
    void SetTargetLevel(std::int32_t level) override { Set(level); }
    void ForceSetLevel(std::int32_t level) override { Set(level); }

    // Open to the tests, which assign it directly to start at some depth without raising the
    // event.
    std::int32_t Level = 0;
    Event<> Changed;

private:
    void Set(std::int32_t level) {
        // Setting the level it already has raises nothing. Otherwise the new value is stored
        // before the event, so that listeners read it and not the old one.
        if (level != Level) {
            Level = level;
            Changed.Raise();
        }
    }
};

/// Builds chunks from six-row layouts, sand where no layout is given. Layout letters: '.' empty, 'S' sand,
/// 'H' stone, 'X' indestructible, 'g' sand holding gold, 'd' sand holding a dynamite box, 'e' empty holding gold,
/// 'n' empty holding an item without reward, 'b' empty holding a dynamite box.
class LayoutGenerator final : public IChunksGenerator {
public:
    // Keeps references only, so the factory and the configuration must outlive the generator.
    LayoutGenerator(const CellsFactory& cells, const MiningConfig& config) : _cells(cells), _config(config) {}

    // Keyed by chunk number, rows from top to bottom. Chunk n covers rows 6n to 6n + 5: chunk 1
    // starts at row 6, and the last line of chunk -1 is row -1.
    std::map<std::int32_t, std::vector<std::string>> Layouts;
    std::vector<std::int32_t> Generated;

    Chunk GenerateChunk(std::int32_t chunkNum, const MiningPresetConfig*) override {
        Generated.push_back(chunkNum);
        // The width is read at each call and not in the constructor, because the fixture fills in
        // the configuration only after this object has been built.
        std::vector<std::string> rows(6, std::string(static_cast<std::size_t>(_config.Field.Width), 'S'));
        if (auto layout = Layouts.find(chunkNum); layout != Layouts.end()) {
            // A given layout is taken as it is, without padding, so it has to bring six rows of
            // full width itself.
            rows = layout->second;
        }
        Chunk chunk;
        for (const std::string& row : rows) {
            std::vector<Ref<MiningCell>>& cells = chunk.Cells.emplace_back();
            for (const char letter : row) {
                cells.push_back(Make(letter));
            }
        }
        return chunk;
    }

    void CheckLoadedChunk(Chunk& chunk) override {
        const auto width = static_cast<std::size_t>(_config.Field.Width);
        // Brings a loaded chunk to six rows, cutting surplus ones and adding empty ones, then
        // fills each short row with sand up to the width. Rows that are already longer keep their
        // length.
        chunk.Cells.resize(6);
        for (std::vector<Ref<MiningCell>>& row : chunk.Cells) {
            while (row.size() < width) {
                row.push_back(_cells.CreateSand());
            }
        }
    }

    void FollowLoadedChunk(std::int32_t, const Chunk&) override {}

private:
    const CellsFactory& _cells;
    const MiningConfig& _config;

    // Makes a fresh cell for each letter, so no two positions share one. Letters without a case of
    // their own, 'S' among them, become sand.
    Ref<MiningCell> Make(char letter) const {
        switch (letter) {
        case '.':
            return _cells.CreateEmpty();
        case 'H':
            return _cells.CreateStone();
        case 'X':
            return _cells.CreateIndestructible();
        case 'g': {
            Ref<MiningCell> cell = _cells.CreateSand();
            // The item is the configuration's own object, shared by the cells that hold it, so
            // tests may compare items by identity. The list must be filled before such a letter is
            // used.
            cell->SetItem(_config.AllItems[0]);
            return cell;
        }
        case 'd': {
            Ref<MiningCell> cell = _cells.CreateSand();
            cell->SetItem(_config.Tools.DynamiteBox.Item);
            return cell;
        }
        case 'e': {
            Ref<MiningCell> cell = _cells.CreateEmpty();
            cell->SetItem(_config.AllItems[0]);
            return cell;
        }
        case 'n': {
            Ref<MiningCell> cell = _cells.CreateEmpty();
            // The third item is the one the fixture leaves without a reward; 'n' therefore needs
            // at least three items in the list.
            cell->SetItem(_config.AllItems[2]);
            return cell;
        }
        case 'b': {
            Ref<MiningCell> cell = _cells.CreateEmpty();
            cell->SetItem(_config.Tools.DynamiteBox.Item);
            return cell;
        }
        default:
            return _cells.CreateSand();
        }
    }
};

/// Notes every reward collected, with its cell.
class RecordingRewardsCollector final : public IRewardsCollector {
public:
    struct Entry {
        Vector2Int Position;
        // Kept as handed over, so a test can check that it is the very reward of the item and not
        // an equal one.
        Ref<IReward> Reward;
    };
    std::vector<Entry> Collected;

    void CollectReward(std::int32_t x, std::int32_t y, const Ref<IReward>& reward) override {
        Collected.push_back({{x, y}, reward});
    }
};

/// Notes the effects played, as text.
class RecordingEffectsPlayer final : public IEffectsPlayer {
public:
    // In the order played, each as a name and a position, such as "damage 2,0".
    std::vector<std::string> Played;

    void PlayDamageCell(std::int32_t x, std::int32_t y) override { Note("damage", x, y); }
    void PlayDestroyCell(std::int32_t x, std::int32_t y) override { Note("destroy", x, y); }
    void PlayDynamiteBox(std::int32_t x, std::int32_t y) override { Note("box", x, y); }
    void PlayShovel(std::int32_t x, std::int32_t y) override { Note("shovel", x, y); }
    // Only the start is noted; the text does not tell how far the drill went.
    void PlayDrill(Vector2Int start, Vector2Int, Vector2Int) override { Note("drill", start.X, start.Y); }
    void PlayTnt(std::int32_t x, std::int32_t y) override { Note("tnt", x, y); }

private:
    void Note(const char* what, std::int32_t x, std::int32_t y) {
        Played.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

/// A field five cells wide whose window is 10 rows, 6 of them at and below the level: the real and the animated
/// field over one chunk store, as the mining game keeps them. The gold item has a reward, the box item is the
/// dynamite box, the third item has no reward.
class MiningFieldTest : public engine::EngineTest {
protected:
    MiningFieldTest() {
        // Width, height and visible depth. Ten rows with six at and below the level leave four
        // above it, so the window's top row is the level minus 4: level 4 shows rows 0 to 9, level
        // 3 starts at row -1.
        Config->Field = {5, 10, 6};
        for (std::int32_t id = 1; id <= 3; ++id) {
            Ref<MiningItemConfig> item = New<MiningItemConfig>();
            item->Id = id;
            Config->AllItems.push_back(item);
        }
        // The members are built before this body runs, so the gold reward already exists here.
        Config->AllItems[0]->Reward = Gold;
        Config->Tools.DynamiteBox.Item = Config->AllItems[1];
        Config->Sprites.Backgrounds.Backgrounds.push_back({"Rocks", {}});
    }

    // The order of these members matters: they are built from top to bottom and many take
    // references to ones above them. The configuration comes first because the generator binds to
    // the object behind it.
    Ref<MiningConfig> Config = New<MiningConfig>();
    Ref<IReward> Gold = MakeGold();
    MiningHelper Helper{[this] { return Config.Get(); }};
    CellsFactory Cells{Helper};
    ChunksFactory ChunkMaker{Cells, Helper};
    LayoutGenerator Generator{Cells, *Config};
    TestLevelUpdater RealLevel;
    TestLevelUpdater AnimatedLevel;
    // One store for both fields; the two providers below choose which set of cells a field sees,
    // so damage to one set leaves the other alone.
    MiningChunks Chunks{Helper, RealLevel, AnimatedLevel, ChunkMaker, Generator};
    RealCellsProvider RealCells{Chunks};
    AnimatedCellsProvider AnimatedCells{Chunks};
    ImmediateActionsPlayer RealActions;
    AnimatedActionsPlayer AnimatedActions;
    RecordingRewardsCollector Rewards;
    RecordingEffectsPlayer Effects;
    // Holds no player until a test calls SetPlayer, so most tests run their fields without
    // effects.
    EffectsPlayerProvider RealEffects;
    EffectsPlayerProvider AnimatedEffects;
    MiningField Real{RealCells, RealActions, Rewards, RealLevel, RealEffects, Helper};
    MiningField Animated{AnimatedCells, AnimatedActions, Rewards, AnimatedLevel, AnimatedEffects, Helper};

    static Ref<IReward> MakeGold() { return New<GoldReward>(150); }

    MiningCell& RealCell(std::int32_t x, std::int32_t y) { return Real.GetCell(x, y); }

    /// A field's row as layout letters: '.' empty, 'S' sand, 'H' stone, 'X' indestructible; unlocked ones in lower
    /// case, '_' for unlocked empty.
    std::string Row(std::int32_t y) { return Row(Real, y); }

    std::string Row(const MiningField& field, std::int32_t y) {
        std::string row;
        for (std::int32_t x = 0; x < Config->Field.Width; ++x) {
            const MiningCell& cell = field.GetCell(x, y);
            // Indexed by the numeric value of the cell type, so the order must stay that of
            // MiningCellType: empty, sand, stone, indestructible.
            const char letters[] = {'.', 'S', 'H', 'X'};
            char letter = letters[static_cast<int>(cell.Type())];
            if (cell.IsUnlocked()) {
                // Shifts a capital to its small letter, 'H' to 'h'. The dot has no small form,
                // hence the underscore.
                letter = letter == '.' ? '_' : static_cast<char>(letter - 'A' + 'a');
            }
            row += letter;
        }
        return row;
    }
};

}
