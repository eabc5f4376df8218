#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ChallengeStageCellUI;

/// The list of challenge stages, opened from the challenges' panel: every stage with its challenge and rewards, the
/// passed ones ticked and the current one framed. The list reaches well past the player's stage and grows with the
/// campaign level.
class ChallengesUI final : public BehaviourWithPlayerProfile, public engine::IListSource {
public:
    Handle<ChallengeStageCellUI> ViewTemplate;  ///< A template: each cell is a copy of it.
    Handle<engine::RecyclingList> Scroller;

    /// At least one cell a challenge, and twenty more than a tenth of the campaign level.
    int GetNumberOfCells() override;
    /// The height of the cell template.
    float GetCellViewSize(int dataIndex) override;
    Handle<engine::ListCell> GetCellView(engine::RecyclingList& list, int dataIndex) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
};

}
