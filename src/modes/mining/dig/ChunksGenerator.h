#pragma once

#include "modes/mining/dig/IChunksGenerator.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/WayDown.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class CellsFactory;
class ChunksFactory;
class GeneratorRowCache;
class IRandom;
class MiningHelper;

/// Fills the chunks of the dig-down field that nobody has seen yet: from a fixed preset of that chunk number, from a
/// random preset when the distance rule, the chance and the recent-presets list let one be drawn, or row by row from
/// weighted counts of cell kinds with dynamite boxes and rewards scattered in, all by the depth band of each row.
class ChunksGenerator final : public IChunksGenerator {
public:
    /// A fresh random source seeded from the clock unless one is given.
    ChunksGenerator(const MiningHelper& helper, const ChunksFactory& chunksFactory, const CellsFactory& cellsFactory,
                    Ref<IRandom> random = nullptr);
    ~ChunksGenerator() override;

    /// The preset history of the model: its last preset chunk and its recent preset ids.
    void LoadFrom(const MiningComponent::Model& data);
    void SaveTo(MiningComponent::Model& data) const;

    /// A new chunk of six full rows; a given preset is used as it is.
    Chunk GenerateChunk(std::int32_t chunkNum, const MiningPresetConfig* preset) override;
    /// Pads a saved chunk with plain sand to six rows of the field's width; rows above its last one stay as read.
    void CheckLoadedChunk(Chunk& chunk) override;
    /// Takes the way down through a saved chunk, so that the chunk generated under it keeps the way open.
    void FollowLoadedChunk(std::int32_t chunkNum, const Chunk& chunk) override;

    std::int32_t LastChunkNumFromPreset() const { return _lastChunkNumFromPreset; }
    const std::vector<std::string>& LastPresets() const { return _lastPresets; }

private:
    Ref<IRandom> _random;
    const MiningHelper& _helper;
    const ChunksFactory& _chunksFactory;
    const CellsFactory& _cellsFactory;
    WayDown _wayDown;
    std::map<std::int32_t, const MiningPresetConfig*> _preinstalledPresets;
    std::int32_t _lastChunkNumFromPreset = 0;
    std::vector<std::string> _lastPresets;

    const MiningConfig& Config() const;
    const MiningPresetConfig* GetPreinstalledPreset(std::int32_t chunkNum);
    const MiningPresetConfig* TryGetRandomPreset(std::int32_t chunkNum,
                                                 const MiningConfig::GeneratorSettingsByLevel& settings);
    bool IsRecentPreset(const MiningPresetConfig& preset) const;
    void RememberPreset(std::int32_t chunkNum, const MiningPresetConfig& preset);
    std::vector<Ref<MiningCell>> CreateCellsRowFromPreset(std::int32_t rowIndex, const MiningPresetConfig& preset,
                                                          const MiningConfig::GeneratorSettingsByLevel& settings);
    std::vector<Ref<MiningCell>> GenerateCellsRow(const MiningConfig::GeneratorSettingsByLevel& settings);
    void AppendCells(GeneratorRowCache& row, MiningCellType type, std::int32_t count) const;
    void PlaceDynamite(GeneratorRowCache& row, const MiningConfig::GeneratorSettingsByLevel& settings);
    void PlaceRewards(GeneratorRowCache& row, const MiningConfig::GeneratorSettingsByLevel& settings);
    void Shuffle(std::vector<Ref<MiningCell>>& cells);
    std::int32_t GetRandomCount(const MiningConfig::CountsSettings& countsSettings);
    Ref<MiningItemConfig> GenerateRewardItem(RandomRewardType rewardType, MiningCellType cellType,
                                             const MiningConfig::GeneratorSettingsByLevel& settings);
    /// The index of a weighted pick, entries of weight 0 or less left out; -1, without a draw, when none remains.
    std::int32_t PickWeighted(const std::vector<float>& weights);
};

}
