/*
 * Draws one milestone tile from the competition's state and passes clicks to its owner. SetTo
 * stores the index and the callback before drawing; a click hands that index back, and the
 * collecting itself is left to the callback.
 */
#include "meta/events/frontier/screens/FrontierCompetitionRewardUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartCompetition.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(FrontierCompetitionRewardUI, Component) {
    FIELD(Item);
    FIELD(CollectButtonContainer);
    FIELD(CollectButton);
    FIELD(CollectEffect).Optional();
    FIELD(CollectedContainer);
    FIELD(PointsText);
    METHOD(OnCollectButton);
}

void FrontierCompetitionRewardUI::WhenCreated() {
    CollectButton->onClick().Add(this, &FrontierCompetitionRewardUI::OnCollectButton);
}

void FrontierCompetitionRewardUI::SetTo(std::int32_t index, std::function<void(std::int32_t)> onCollect) {
    Index = index;
    OnCollectAction = std::move(onCollect);
    FrontierPartCompetition& competition = Profile().Frontier().Competition();
    const FrontierMilestone* milestone = competition.MilestoneAt(index);
    // An index without a milestone leaves the tile's widgets as they were.
    if (!milestone) {
        return;
    }
    Item->Init(milestone->Reward);
    const bool canCollect = competition.CanCollect(index);
    CollectButtonContainer->SetActive(canCollect);
    if (CollectEffect) {
        CollectEffect->SetActive(canCollect);
    }
    // Milestones count as collected in order from the first: with 3 collected, indices 0 to 2 show
    // the mark and index 3 does not.
    CollectedContainer->SetActive(index < competition.CollectedCount());
    PointsText->SetText(StringExtensions::ToCurrenyString(milestone->RequiredPoints));
}

void FrontierCompetitionRewardUI::OnCollectButton() {
    // Calling an empty std::function throws, so a click before SetTo is ignored.
    if (OnCollectAction) {
        OnCollectAction(Index);
    }
}

}
