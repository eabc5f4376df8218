/*
 * Works out progress from the map instead of counting kills: an anchor of the type counts as
 * beaten when its cell is marked visited. Both numbers are computed afresh on each call, so
 * nothing has to be saved for this objective. Maze::OnEnemyKilled therefore just announces a
 * change for it.
 */
#include "modes/maze/quests/MazeKillAnchoredEnemiesObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MazeKillAnchoredEnemiesObjectiveData, IMazeQuestObjectiveData) {
    FIELD(Type);
    FIELD(Text);
}

Ref<MazeAbstractQuestObjective> MazeKillAnchoredEnemiesObjectiveData::Create(const Ref<MazeQuestConfig>& quest) const {
    return New<MazeKillAnchoredEnemiesObjective>(quest, Type, Text);
}

MazeKillAnchoredEnemiesObjective::MazeKillAnchoredEnemiesObjective(Ref<MazeQuestConfig> quest, MazeAnchorType type,
                                                                   std::string text)
    : MazeAbstractQuestObjective(std::move(quest)), Type(type), Text(std::move(text)) {}

int MazeKillAnchoredEnemiesObjective::TotalCount() const {
    return static_cast<int>(Maze::Active->GetAnchorsOfType(Type).size());
}

int MazeKillAnchoredEnemiesObjective::KilledCount() const {
    int killed = 0;
    for (const Maze::Anchor& anchor : Maze::Active->GetAnchorsOfType(Type)) {
        // The anchor's own arena goes with the cell, because the same coordinates can occur in
        // more than one arena.
        if (Maze::Component().IsCellVisited(anchor.ArenaIndex, anchor.Data.Cell)) {
            killed++;
        }
    }
    return killed;
}

bool MazeKillAnchoredEnemiesObjective::IsCompleted() const {
    // With 4 anchors, 3 visited cells are not enough; the fourth completes it.
    return KilledCount() >= TotalCount();
}

std::string MazeKillAnchoredEnemiesObjective::GetText() const {
    return Localized(Text, KilledCount(), TotalCount());
}

MazeObjectiveTarget MazeKillAnchoredEnemiesObjective::GetTarget() const {
    return MazeObjectiveTarget::ByTypes({Type});
}

}
