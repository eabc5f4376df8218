/*
 * Feeds the scrolling list of challenge stages, acting as its data source. Creation registers the
 * source, and the start step loads the cells and jumps to the current stage; the list then asks
 * for the count, height and content of cells. Stages come from the cell index plus one, and their
 * state from comparing them with the player's stage.
 */
#include "meta/campaign/stage_modes/ChallengesUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/ChallengeStageCellUI.h"
#include "meta/campaign/stage_modes/ChallengesComponent.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

DESCRIBE(ChallengesUI, Component) {
    FIELD(ViewTemplate);
    FIELD(Scroller);
}

void ChallengesUI::WhenCreated() {
    Scroller->SetSource(Handle<engine::IListSource>(this));
}

/// Opens at the stage to play next.
void ChallengesUI::WhenStarted() {
    if (!HasProfile() || !Profile().Challenges().Config()) {
        return;
    }
    Scroller->ReloadData();
    const int current = Profile().Challenges().Stage() - 1;
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp requires that
    // it is not below the lower one.
    Scroller->JumpToDataIndex(std::clamp(current, 0, std::max(GetNumberOfCells() - 1, 0)));
}

int ChallengesUI::GetNumberOfCells() {
    if (!HasProfile() || !Profile().Challenges().Config()) {
        return 0;
    }
    const int challenges = static_cast<int>(Profile().Challenges().Config()->Challenges.size());
    // With 30 challenges and campaign level 250 the integer division gives 25 + 20 = 45 cells; at
    // level 50 it gives 25, so the 30 challenges decide.
    return std::max(challenges, Profile().MainChain().Level() / 10 + 20);
}

float ChallengesUI::GetCellViewSize(int dataIndex) {
    // All cells share one height, so the index plays no part.
    return ViewTemplate->GetRectTransform().LocalRect().Height;
}

Handle<engine::ListCell> ChallengesUI::GetCellView(engine::RecyclingList& list, int dataIndex) {
    // The profile is not tested here: without one GetNumberOfCells reports 0, which leaves no cell
    // to ask for.
    const ChallengesComponent& challenges = Profile().Challenges();
    const int stage = dataIndex + 1;
    ChallengeStageCellUI::State state = ChallengeStageCellUI::State::Ahead;
    if (stage < challenges.Stage()) {
        state = ChallengeStageCellUI::State::Passed;
    } else if (stage == challenges.Stage()) {
        state = ChallengeStageCellUI::State::Current;
    }
    const Handle<ChallengeStageCellUI> cell = list.GetCellView(ViewTemplate);
    cell->SetTo(stage, challenges.Config()->ChallengeAt(stage), challenges.Config()->GetRewards(stage), state);
    return cell;
}

}
