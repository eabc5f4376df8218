#include "meta/campaign/stage_modes/StageModeBaseConfig.h"

#include "core/math/MathUtils.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/stage_modes/AlternativeModesStartUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/rewards/resources/MetaResourceKinds.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(StageModeBaseConfig::LevelReward) {
    FIELD(Reward);
    FIELD(Column);
    FIELD(ForFastComplete).Optional();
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
    FIELD(AdsAttempts).Optional();
    FIELD(LevelCaption);
    FIELD(ModeRewards).Optional();
    FIELD(GeneralFeatures).Optional();
    FIELD(Table);
}

float StageModeBaseConfig::TableValue(int stage, int column) const {
    return MathUtils::Lerp(stage, Table.Column(0), Table.Column(column));
}

int StageModeBaseConfig::GetPower(int stage) const {
    return static_cast<int>(std::ceil(TableValue(stage, 1)));
}

int StageModeBaseConfig::GetRewardAmount(int stage, int rewardIndex) const {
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
        if (entry.Column < 2 || entry.Column >= Table.ColumnsCount()) {
            Throw("A stage mode's reward reads a column that its table lacks");
        }
    }
}

}
