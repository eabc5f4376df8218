/*
 * Generates chunks row by row, either from a preset or from weighted random counts. GenerateChunk
 * settles on a preset first, records it in the history, then builds each row and hands it to
 * _wayDown. Nearly all choices go through PickWeighted, and all randomness comes from _random, so
 * the order of the draws decides what a given random source produces. The preset history is shared
 * state: LoadFrom has to restore it before new chunks are generated, or the distance and repeat
 * rules start from nothing. Saved chunks are padded and followed here too, but not generated
 * again.
 */
#include "modes/mining/dig/ChunksGenerator.h"

#include "core/random/SystemRandom.h"
#include "modes/mining/dig/CellsFactory.h"
#include "modes/mining/dig/ChunksFactory.h"
#include "modes/mining/dig/GeneratorRowCache.h"
#include "modes/mining/dig/MiningHelper.h"
#include "modes/mining/dig/MiningItemConfig.h"
#include "modes/mining/dig/MiningPresetConfig.h"
#include "presentation/animation/OutOfRange.h"

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {

constexpr std::int32_t ChunkSize = MiningConfig::GeneratorSettings::ChunkSizeConst;

}

ChunksGenerator::ChunksGenerator(const MiningHelper& helper, const ChunksFactory& chunksFactory,
                                 const CellsFactory& cellsFactory, Ref<IRandom> random)
    : _random(random ? std::move(random) : Ref<IRandom>(New<SystemRandom>())),
      _helper(helper),
      _chunksFactory(chunksFactory),
      _cellsFactory(cellsFactory),
      _wayDown(cellsFactory) {}

ChunksGenerator::~ChunksGenerator() = default;

const MiningConfig& ChunksGenerator::Config() const {
    return _helper.Config();
}

void ChunksGenerator::LoadFrom(const MiningComponent::Model& data) {
    _lastChunkNumFromPreset = data.LastChunkNumFromPreset;
    _lastPresets = data.LastPresets;
}

void ChunksGenerator::SaveTo(MiningComponent::Model& data) const {
    data.LastChunkNumFromPreset = _lastChunkNumFromPreset;
    data.LastPresets = _lastPresets;
}

Chunk ChunksGenerator::GenerateChunk(std::int32_t chunkNum, const MiningPresetConfig* preset) {
    const MiningConfig::GeneratorSettings& generator = Config().Generator;
    // The chunk's top row decides the preset chance and the preset list; the settings for the
    // cells are read again for each row, as a chunk may reach into another depth band.
    const MiningConfig::GeneratorSettingsByLevel& chunkSettings =
        generator.GetSettingsFor(MiningHelper::ChunkNumToPosition(chunkNum));
    // A preset passed in wins over a preinstalled one, which in turn wins over a random one.
    if (!preset) {
        preset = GetPreinstalledPreset(chunkNum);
    }
    if (!preset) {
        preset = TryGetRandomPreset(chunkNum, chunkSettings);
    }
    // Presets from all three sources enter the history, so a preinstalled one also holds back
    // random presets in the chunks near it.
    if (preset) {
        RememberPreset(chunkNum, *preset);
    }
    Chunk chunk = _chunksFactory.CreateEmpty();
    for (std::int32_t rowIndex = 0; rowIndex < ChunkSize; ++rowIndex) {
        const std::int32_t row = MiningHelper::ChunkNumToPosition(chunkNum) + rowIndex;
        const MiningConfig::GeneratorSettingsByLevel& rowSettings = generator.GetSettingsFor(row);
        if (preset) {
            chunk.Cells.push_back(CreateCellsRowFromPreset(rowIndex, *preset, rowSettings));
        } else {
            chunk.Cells.push_back(GenerateCellsRow(rowSettings));
        }
        // Runs on the finished row, after its cells and items are set, and in row order from the
        // top.
        _wayDown.Keep(row, chunk.Cells.back());
    }
    return chunk;
}

const MiningPresetConfig* ChunksGenerator::GetPreinstalledPreset(std::int32_t chunkNum) {
    // The map is filled at the first request and kept, so later changes to the configured list are
    // not picked up. When a chunk number is listed twice, the later entry wins. The pointers do
    // not own the presets, which the configuration has to keep alive.
    if (_preinstalledPresets.empty()) {
        for (const MiningConfig::GeneratorSettings::PresetWithChunkNum& entry : Config().Generator.Preinstalled) {
            if (entry.Preset) {
                _preinstalledPresets[entry.ChunkNum] = entry.Preset.Get();
            }
        }
    }
    const auto found = _preinstalledPresets.find(chunkNum);
    return found == _preinstalledPresets.end() ? nullptr : found->second;
}

const MiningPresetConfig* ChunksGenerator::TryGetRandomPreset(std::int32_t chunkNum,
                                                              const MiningConfig::GeneratorSettingsByLevel& settings) {
    const MiningConfig::GeneratorSettings& generator = Config().Generator;
    // Counts the chunks lying between this one and the last preset. With a minimum of 2 and the
    // last preset in chunk 4, chunk 6 has one chunk between and is refused, while chunk 7 has two
    // and may go on. A refusal here uses up no random number.
    if (std::abs(chunkNum - _lastChunkNumFromPreset) - 1 < generator.MinDistanceBetweenPresets) {
        return nullptr;
    }
    // The chance is a percentage: 25 lets draws below 25 through, and 0 lets none through.
    if (_random->NextFloat(0.0f, 100.0f) >= settings.TakePresetChance) {
        return nullptr;
    }
    std::vector<const MiningPresetConfig*> candidates;
    std::vector<float> weights;
    // A band's own list replaces the general one completely, weights included. If all its presets
    // are recent, the general list is not tried and the chunk is built from counts.
    if (!settings.PresetsOverride.empty()) {
        for (const MiningConfig::PresetWithWeight& entry : settings.PresetsOverride) {
            if (entry.Preset && !IsRecentPreset(*entry.Preset)) {
                candidates.push_back(entry.Preset.Get());
                weights.push_back(entry.Weight);
            }
        }
    } else {
        for (const Ref<MiningPresetConfig>& candidate : generator.Presets) {
            if (candidate && !IsRecentPreset(*candidate)) {
                candidates.push_back(candidate.Get());
                weights.push_back(candidate->Weight);
            }
        }
    }
    const std::int32_t picked = PickWeighted(weights);
    return picked < 0 ? nullptr : candidates[static_cast<std::size_t>(picked)];
}

bool ChunksGenerator::IsRecentPreset(const MiningPresetConfig& preset) const {
    return std::ranges::find(_lastPresets, preset.Id()) != _lastPresets.end();
}

void ChunksGenerator::RememberPreset(std::int32_t chunkNum, const MiningPresetConfig& preset) {
    _lastChunkNumFromPreset = chunkNum;
    _lastPresets.emplace_back(preset.Id());
    const auto keep = static_cast<std::size_t>(std::max(0, Config().Generator.PresetNoRepeatCount));
    // The oldest ids are dropped from the front: with a limit of 2, a, b, c becomes b, c. A limit
    // of 0 or less empties the list, so a preset may then repeat at once.
    if (_lastPresets.size() > keep) {
        const auto surplus = static_cast<std::ptrdiff_t>(_lastPresets.size() - keep);
        _lastPresets.erase(_lastPresets.begin(), _lastPresets.begin() + surplus);
    }
}

std::vector<Ref<MiningCell>>
ChunksGenerator::CreateCellsRowFromPreset(std::int32_t rowIndex, const MiningPresetConfig& preset,
                                          const MiningConfig::GeneratorSettingsByLevel& settings) {
    const std::int32_t width = Config().Field.Width;
    std::vector<Ref<MiningCell>> row;
    for (std::int32_t column = 0; column < width; ++column) {
        // Preset cells are stored row after row: with a width of 7, column 3 of row 2 is index 17.
        const auto index =
            static_cast<std::size_t>(column) + static_cast<std::size_t>(rowIndex) * static_cast<std::size_t>(width);
        // A preset with too few cells is filled up with plain sand, so the row still gets its full
        // width.
        if (index >= preset.Cells.size()) {
            row.push_back(_cellsFactory.CreateSand());
            continue;
        }
        const MiningPresetConfig::CellData& data = preset.Cells[index];
        Ref<MiningCell> cell = _cellsFactory.CreateFrom(data);
        // A random reward type takes precedence over the fixed item. The draw may find nothing
        // that suits this cell type, and the cell then has no item.
        if (data.RandomRewardType != RandomRewardType::None) {
            cell->SetItem(GenerateRewardItem(data.RandomRewardType, cell->Type(), settings));
        } else {
            cell->SetItem(data.Item);
        }
        row.push_back(std::move(cell));
    }
    return row;
}

std::vector<Ref<MiningCell>> ChunksGenerator::GenerateCellsRow(const MiningConfig::GeneratorSettingsByLevel& settings) {
    GeneratorRowCache row;
    // The order sets the priority, as AppendCells stops at the field's width. With a width of 7,
    // one empty cell, one indestructible and two stones leave room for three sand cells; if the
    // first kinds fill the row, later ones are cut short.
    AppendCells(row, MiningCellType::Empty, GetRandomCount(settings.EmptyCount));
    AppendCells(row, MiningCellType::Indestructible, GetRandomCount(settings.IndestructibleCount));
    AppendCells(row, MiningCellType::Stone, GetRandomCount(settings.StonesCount));
    // Asks for a whole row of sand, which fills whatever room is left.
    AppendCells(row, MiningCellType::Sand, Config().Field.Width);
    Shuffle(row.Cells());
    PlaceDynamite(row, settings);
    PlaceRewards(row, settings);
    // Items move along with their cells. Both shuffles draw from _random, so dropping one would
    // change the later results of a seeded source too.
    Shuffle(row.Cells());
    return row.Cells();
}

void ChunksGenerator::AppendCells(GeneratorRowCache& row, MiningCellType type, std::int32_t count) const {
    const auto width = static_cast<std::size_t>(Config().Field.Width);
    for (std::int32_t added = 0; added < count && row.Cells().size() < width; ++added) {
        row.Add(_cellsFactory.Create(type));
    }
}

void ChunksGenerator::PlaceDynamite(GeneratorRowCache& row, const MiningConfig::GeneratorSettingsByLevel& settings) {
    const std::int32_t count = GetRandomCount(settings.DynamiteCount);
    // The drawn count is an upper limit; placing ends early when the row has no suitable cell
    // left.
    for (std::int32_t placed = 0; placed < count && row.HasEmptyDynamiteCell(); ++placed) {
        row.GetRandomDynamiteCell(*_random)->SetItem(Config().Tools.DynamiteBox.Item);
    }
}

void ChunksGenerator::PlaceRewards(GeneratorRowCache& row, const MiningConfig::GeneratorSettingsByLevel& settings) {
    const std::int32_t count = GetRandomCount(settings.RewardsCount);
    for (std::int32_t placed = 0; placed < count && row.HasEmptyRewardCell(); ++placed) {
        const Ref<MiningCell> cell = row.GetRandomRewardCell(*_random);
        // The item is drawn for the type of the chosen cell. A draw without a result still counts
        // as placed, so the loop ends after the drawn count at the latest.
        cell->SetItem(GenerateRewardItem(RandomRewardType::Common, cell->Type(), settings));
    }
}

void ChunksGenerator::Shuffle(std::vector<Ref<MiningCell>>& cells) {
    // A Fisher-Yates shuffle from the back: with 7 cells the first swap fills index 6, the next
    // index 5, and the last index 1. Rows of one cell or none need no draw.
    for (auto remaining = static_cast<int>(cells.size()); remaining >= 2; --remaining) {
        const int index = _random->NextInt(remaining);
        std::swap(cells[static_cast<std::size_t>(index)], cells[static_cast<std::size_t>(remaining - 1)]);
    }
}

std::int32_t ChunksGenerator::GetRandomCount(const MiningConfig::CountsSettings& countsSettings) {
    std::vector<float> weights;
    for (const MiningConfig::CountWithWeight& entry : countsSettings.Counts) {
        weights.push_back(entry.Weight);
    }
    const std::int32_t picked = PickWeighted(weights);
    // A list that is empty or has no positive weight counts as 0.
    return picked < 0 ? 0 : countsSettings.Counts[static_cast<std::size_t>(picked)].Count;
}

Ref<MiningItemConfig> ChunksGenerator::GenerateRewardItem(RandomRewardType rewardType, MiningCellType cellType,
                                                          const MiningConfig::GeneratorSettingsByLevel& settings) {
    if (rewardType == RandomRewardType::None) {
        return nullptr;
    }
    // Checked before the choice below, which would otherwise treat an unknown type as a room
    // reward.
    if (rewardType != RandomRewardType::Common && rewardType != RandomRewardType::Room) {
        ThrowOutOfRange("rewardType");
    }
    const std::vector<MiningConfig::RewardWithWeight>& rewards =
        rewardType == RandomRewardType::Common ? settings.AvailableRewards : settings.RoomRewards;
    std::vector<Ref<MiningItemConfig>> candidates;
    std::vector<float> weights;
    for (const MiningConfig::RewardWithWeight& entry : rewards) {
        // Unsuitable rewards are left out before the draw, so their weight is shared among the
        // rest and does not turn into a chance of getting nothing.
        if (entry.Reward && _helper.IsItemAvailableForCell(*entry.Reward, cellType)) {
            candidates.push_back(entry.Reward);
            weights.push_back(entry.Weight);
        }
    }
    const std::int32_t picked = PickWeighted(weights);
    return picked < 0 ? nullptr : candidates[static_cast<std::size_t>(picked)];
}

// Draws a point on the summed weights and returns the entry whose stretch holds it. For weights 1,
// 0, 3 the total is 4: a value of 0.9 gives index 0, and 2.5 gives index 2. The index refers to
// the list passed in, so callers must keep their candidates in the same order as the weights.
std::int32_t ChunksGenerator::PickWeighted(const std::vector<float>& weights) {
    float total = 0.0f;
    std::int32_t lastPositive = -1;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (weights[index] > 0.0f) {
            total += weights[index];
            lastPositive = static_cast<std::int32_t>(index);
        }
    }
    if (lastPositive < 0) {
        return -1;
    }
    const float value = _random->NextFloat() * total;
    float sum = 0.0f;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        // Without this skip, a drawn value of 0 would pick a leading entry of weight 0.
        if (weights[index] <= 0.0f) {
            continue;
        }
        sum += weights[index];
        if (sum >= value) {
            return static_cast<std::int32_t>(index);
        }
    }
    // Gives a valid entry even if no running sum reached the drawn value.
    return lastPositive;
}

void ChunksGenerator::CheckLoadedChunk(Chunk& chunk) {
    const auto width = static_cast<std::size_t>(Config().Field.Width);
    const auto rows = static_cast<std::int32_t>(chunk.Cells.size());
    // Starts at the last row present, since ChunksFactory::CreateFrom can leave only that one
    // short. With three saved rows it tops up index 2 and adds 3 to 5; with none it starts at 0.
    for (std::int32_t rowIndex = std::max(rows - 1, 0); rowIndex < ChunkSize; ++rowIndex) {
        if (static_cast<std::int32_t>(chunk.Cells.size()) <= rowIndex) {
            chunk.Cells.emplace_back();
        }
        std::vector<Ref<MiningCell>>& row = chunk.Cells[static_cast<std::size_t>(rowIndex)];
        while (row.size() < width) {
            row.push_back(_cellsFactory.CreateSand());
        }
    }
}

void ChunksGenerator::FollowLoadedChunk(std::int32_t chunkNum, const Chunk& chunk) {
    const std::int32_t top = MiningHelper::ChunkNumToPosition(chunkNum);
    for (std::size_t rowIndex = 0; rowIndex < chunk.Cells.size(); ++rowIndex) {
        // Follow gets field rows, not rows within the chunk, just as Keep does for generated
        // chunks.
        _wayDown.Follow(top + static_cast<std::int32_t>(rowIndex), chunk.Cells[rowIndex]);
    }
}

}
