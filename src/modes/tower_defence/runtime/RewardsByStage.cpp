/*
 * Describes one entry of a stage reward table and gives it a face: the first reward stands for the
 * whole list.
 */
#include "modes/tower_defence/runtime/RewardsByStage.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(RewardsByStage) {
    FIELD(Stage);
    FIELD(Rewards);
}

Ref<IReward> RewardsByStage::GetVisualReward() const {
    if (Rewards.empty()) {
        return {};
    }
    return Rewards.front();
}

std::string RewardsByStage::EditorLabel() const {
    const Ref<IReward> visual = GetVisualReward();
    // An empty list is marked, so for stage 5 it reads "❌ До стадии 5, Награда: —".
    const std::string mark = Rewards.empty() ? "❌ " : "";
    const std::string kind = visual ? std::string(TypeInfo::Of(*visual).ShortName()) : "—";
    return Format("{0}До стадии {1}, Награда: {2}", mark, Stage, kind);
}

}
