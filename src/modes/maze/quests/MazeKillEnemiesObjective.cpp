/*
 * Keeps its tally in the progress value of the base objective, which Maze::OnEnemyKilled raises
 * while this objective is active.
 */
#include "modes/maze/quests/MazeKillEnemiesObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/world/MazeAnchorType.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(MazeKillEnemiesObjectiveData, IMazeQuestObjectiveData) {
    FIELD(Count);
    FIELD(Text);
}

Ref<MazeAbstractQuestObjective> MazeKillEnemiesObjectiveData::Create(const Ref<MazeQuestConfig>& quest) const {
    return New<MazeKillEnemiesObjective>(quest, Count, Text);
}

MazeKillEnemiesObjective::MazeKillEnemiesObjective(Ref<MazeQuestConfig> quest, int count, std::string text)
    : MazeAbstractQuestObjective(std::move(quest)), Count(count), Text(std::move(text)) {}

void MazeKillEnemiesObjective::IncrementProgress() const {
    // With Count 5, progress 4 becomes 5 and then stays 5. The method can be const because the
    // tally is not a member of this object.
    SetProgressValue(std::min(ProgressValue() + 1, Count));
}

bool MazeKillEnemiesObjective::IsCompleted() const {
    // The first test spares reading progress when Count is below 1, the one case that may be asked
    // before the quest is taken.
    return IsNothingToKill() || ProgressValue() >= Count;
}

std::string MazeKillEnemiesObjective::GetText() const {
    return Localized(Text, ProgressValue(), Count);
}

MazeObjectiveTarget MazeKillEnemiesObjective::GetTarget() const {
    return MazeObjectiveTarget::ByTypes({MazeAnchorType::Enemy});
}

}
