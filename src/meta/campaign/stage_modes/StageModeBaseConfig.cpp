/*
 * Turns a mode's stage table and level blocks into the power, rewards and arena of a given stage.
 * Power and reward amounts share one path, a table lookup by stage that is rounded up. Arenas come
 * from the last block begun by the stage, whose spawns are narrowed by the campaign level before
 * the lists are walked or drawn from. The two checks throw on content that these lookups could not
 * use.
 */
#include "meta/campaign/stage_modes/StageModeBaseConfig.h"

#include "core/math/MathUtils.h"
#include "core/random/SystemRandom.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/stage_modes/AlternativeModesStartUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/shop/IPrice.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(StageModeBaseConfig::LevelReward) {
    FIELD(Reward);
    FIELD(Column);
    FIELD(ForFastComplete).Optional();
}

DESCRIBE(StageModeBaseConfig::LevelsByStage) {
    FIELD(Stage);
    FIELD(LandscapeNames);
    FIELD(SpawnNames);
    FIELD(SpawnLevels).Optional();
    FIELD(Backgrounds).Optional();
}

DESCRIBE(StageModeBaseConfig, Asset) {
    FIELD(Feature);
    FIELD(BattleType);
    FIELD(FreeAttempts);
    FIELD(ResetFreeAttempsDaily).Optional();
    FIELD(AttemptCooldown);
    FIELD(StartUI);
    FIELD(StartUIImage).Optional();
    FIELD(Ticket).Optional();
    FIELD(TicketPrice).Optional();
    FIELD(AdsAttempts).Optional();
    FIELD(LevelCaption);
    FIELD(ModeRewards).Optional();
    FIELD(GeneralFeatures).Optional();
    FIELD(Levels).Optional();
    FIELD(SheetRange).Optional();
    FIELD(Table);
}

namespace {

/// The entry at an index walked round the list, a negative one counting from the end; empty for an empty list.
std::string Wrapped(const std::vector<std::string>& list, int index) {
    if (list.empty()) {
        return {};
    }
    const int count = static_cast<int>(list.size());
    // The remainder of a negative index is negative in C++, so count is added before the second
    // one: with 3 entries, -1 gives (-1 + 3) % 3 = 2, the last.
    return list[((index % count) + count) % count];
}

// An empty list gives an empty name and takes no number from the source, so the draws after it
// move up by one.
std::string Drawn(const std::vector<std::string>& list, IRandom& random) {
    if (list.empty()) {
        return {};
    }
    return list[random.NextInt(static_cast<int>(list.size()))];
}

}

std::vector<std::string> StageModeBaseConfig::LevelsByStage::GetSpawns(int level) const {
    if (level == -1) {
        return SpawnNames;
    }
    // The last entry reached decides, and all spawns before it open too: levels 1, 5, 10 at
    // campaign level 6 give lastOpen 1 and two spawns. Without SpawnLevels only the first spawn
    // opens.
    int lastOpen = -1;
    for (int index = 0; index < static_cast<int>(SpawnLevels.size()); ++index) {
        if (SpawnLevels[index] <= level) {
            lastOpen = index;
        }
    }
    const int count = std::min(std::max(lastOpen + 1, 1), static_cast<int>(SpawnNames.size()));
    return std::vector<std::string>(SpawnNames.begin(), SpawnNames.begin() + count);
}

ArenaInfo StageModeBaseConfig::LevelsByStage::GetLevel(int stageIndex, int mainChainLevel) const {
    ArenaInfo info;
    // Each list wraps at its own length, so with 2 landscapes and 3 open spawns index 4 pairs
    // landscape 0 with spawn 1.
    info.Landscape = Wrapped(LandscapeNames, stageIndex);
    info.Spawn = Wrapped(GetSpawns(mainChainLevel), stageIndex);
    info.Background = Wrapped(Backgrounds, stageIndex);
    return info;
}

ArenaInfo StageModeBaseConfig::LevelsByStage::GetRandomLevel(int mainChainLevel, IRandom* random) const {
    // Owns the fallback source until the draws are done, as random is only a raw pointer to it.
    Ref<IRandom> fresh;
    if (!random) {
        fresh = New<SystemRandom>();
        random = fresh.Get();
    }
    ArenaInfo info;
    info.Landscape = Drawn(LandscapeNames, *random);
    info.Spawn = Drawn(GetSpawns(mainChainLevel), *random);
    info.Background = Drawn(Backgrounds, *random);
    return info;
}

void StageModeBaseConfig::LevelsByStage::Preprocess(const std::string& context) const {
    if (LandscapeNames.empty()) {
        Throw(context + " has no landscape");
    }
    // The first spawn is open at any level, so this fails only when SpawnNames is empty.
    if (GetSpawns(0).empty()) {
        Throw(context + " opens no spawn at level 0");
    }
}

const StageModeBaseConfig::LevelsByStage* StageModeBaseConfig::GetLevelsForStage(int stage) const {
    const LevelsByStage* found = nullptr;
    // Relies on ascending Stage: with blocks from 1, 11 and 21, stage 15 ends on the block from
    // 11.
    for (const LevelsByStage& block : Levels) {
        if (block.Stage <= stage) {
            found = &block;
        }
    }
    return found;
}

float StageModeBaseConfig::TableValue(int stage, int column) const {
    return MathUtils::Lerp(stage, Table.Column(0), Table.Column(column));
}

int StageModeBaseConfig::GetPower(int stage) const {
    return static_cast<int>(std::ceil(TableValue(stage, 1)));
}

int StageModeBaseConfig::GetRewardAmount(int stage, int rewardIndex) const {
    // Also keeps the clamp below valid, since an empty list would make its upper bound -1.
    if (ModeRewards.empty()) {
        return 0;
    }
    const int last = static_cast<int>(ModeRewards.size()) - 1;
    const LevelReward& entry = ModeRewards[std::clamp(rewardIndex, 0, last)];
    return static_cast<int>(std::ceil(TableValue(stage, entry.Column)));
}

std::vector<Ref<IReward>> StageModeBaseConfig::GetEndLevelRewards(int stage, bool skipForFastComplete) const {
    std::vector<Ref<IReward>> rewards;
    for (int index = 0; index < static_cast<int>(ModeRewards.size()); ++index) {
        const LevelReward& entry = ModeRewards[index];
        if (!entry.Reward || (skipForFastComplete && entry.ForFastComplete)) {
            continue;
        }
        // The amount is looked up by the index in ModeRewards, not by the place in the result,
        // which skipped entries would shift. It is already rounded up, so 0.2 pays 1 and only zero
        // or less is dropped.
        const int amount = GetRewardAmount(stage, index);
        if (amount >= 1) {
            rewards.push_back(entry.Reward->WithAmount(amount));
        }
    }
    return rewards;
}

void StageModeBaseConfig::CheckContent() const {
    if (Table.ColumnsCount() < 2 || Table.Column(0).empty()) {
        Throw("A stage mode's table needs the stage and power columns and a row");
    }
    for (const LevelReward& entry : ModeRewards) {
        // Columns 0 and 1 hold the stage and the power, so rewards start at column 2.
        if (entry.Column < 2 || entry.Column >= Table.ColumnsCount()) {
            Throw("A stage mode's reward reads a column that its table lacks");
        }
    }
}

void StageModeBaseConfig::CheckLevels() const {
    if (!GetLevelsForStage(1)) {
        Throw("A stage mode needs a block of levels from stage 1 on");
    }
    for (const LevelsByStage& block : Levels) {
        block.Preprocess("The stage block from stage " + std::to_string(block.Stage));
    }
}

}
