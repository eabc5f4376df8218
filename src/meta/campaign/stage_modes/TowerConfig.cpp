/*
 * Describes the tower's content and checks that every stage from 1 on can find an elite block.
 */
#include "meta/campaign/stage_modes/TowerConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TowerConfig, StageModeBaseConfig) {
    FIELD(Floors);
    FIELD(EliteLevels);
    FIELD(ChestReward);
    FIELD(FastCompleteExtraPower).Optional();
    FIELD(FastCompleteGoldIdleHoursPerFloor).Optional();
}

// The last match wins, so the blocks must ascend: with blocks from 1, 10 and 20, stage 14 gets the
// one from 10.
const StageModeBaseConfig::LevelsByStage* TowerConfig::GetEliteLevelsForStage(int stage) const {
    const LevelsByStage* found = nullptr;
    for (const LevelsByStage& block : EliteLevels) {
        if (block.Stage <= stage) {
            found = &block;
        }
    }
    return found;
}

void TowerConfig::CheckContent() const {
    StageModeBaseConfig::CheckContent();
    CheckLevels();
    if (Floors < 1) {
        Throw("A tower needs at least one floor");
    }
    // Testing stage 1 is enough, as a block begun by then also serves later stages.
    if (!GetEliteLevelsForStage(1)) {
        Throw("A tower needs a block of elite levels from stage 1 on");
    }
    for (const LevelsByStage& block : EliteLevels) {
        block.Preprocess("The elite block from stage " + std::to_string(block.Stage));
    }
}

}
