/*
 * Builds the live objective for a quest step that asks for a hidden stash to be shown. The
 * objective keeps no progress of its own: each check looks up the anchor and then reads the saved
 * arena records.
 */
#include "modes/maze/quests/MazeRevealCellObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MazeRevealCellObjectiveData, IMazeQuestObjectiveData) {
    FIELD(AnchorId);
    FIELD(Text);
}

Ref<MazeAbstractQuestObjective> MazeRevealCellObjectiveData::Create(const Ref<MazeQuestConfig>& quest) const {
    return New<MazeRevealCellObjective>(quest, AnchorId, Text);
}

MazeRevealCellObjective::MazeRevealCellObjective(Ref<MazeQuestConfig> quest, std::string anchorId, std::string text)
    : MazeAbstractQuestObjective(std::move(quest)), AnchorId(std::move(anchorId)), Text(std::move(text)) {}

bool MazeRevealCellObjective::IsCompleted() const {
    const Maze::Anchor* anchor = Maze::Active->GetAnchor(AnchorId);
    if (!anchor) {
        // An anchor id the maze does not know leaves the objective unmet.
        return false;
    }
    // The anchor's own arena is asked, whichever arena the hero is in.
    return Maze::Component().IsStashRevealed(anchor->ArenaIndex, anchor->Data.Cell);
}

std::string MazeRevealCellObjective::GetText() const {
    return Localized(Text);
}

MazeObjectiveTarget MazeRevealCellObjective::GetTarget() const {
    return MazeObjectiveTarget::ByAnchor(AnchorId);
}

}
