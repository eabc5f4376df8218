/*
 * Claims the next rank as the popup is created and presents the change from the old rank to the
 * new one. The rewards are already granted by then; closing only plays their fly effects. A
 * countdown keeps the close buttons without effect for a set time, and the popup removes itself at
 * once when no rank can be claimed.
 */
#include "meta/statistics/screens/RankChangeUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/statistics/StatisticsComponent.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(RankChangeUI, BehaviourWithPlayerProfile) {
    FIELD(Rewards);
    FIELD(PrevStatusName).Optional();
    FIELD(NewStatusName).Optional();
    FIELD(PrevName);
    FIELD(NewName);
    FIELD(PrevIcon);
    FIELD(NewIcon);
    FIELD(CloseButtons);
    // Zero or less lets the popup be closed at once.
    FIELD(LockCloseTime);
    METHOD(OnCloseButton);
}

void RankChangeUI::WhenCreated() {
    for (const Handle<Button>& button : CloseButtons) {
        if (button) {
            button->onClick().Add(this, &RankChangeUI::OnCloseButton);
        }
    }
    LockCloseRemainTime = LockCloseTime;
    StatisticsComponent& statistics = Profile().Statistics();
    // Creating the popup is what raises the rank, so each one created spends points if there are
    // enough.
    const Ref<ReceivedRewards> rewards = statistics.ClaimRank();
    if (!rewards) {
        Destroy(GetSceneObject());
        return;
    }
    CollectedRewards = rewards->GetList();
    Rewards->Init(CollectedRewards, true);
    // Follows the claim, when the component already holds the new rank.
    Profile().Server().Players().UpdatePlayerInfo(false);
    // Read after the claim: going from rank 4 to 5 this is 5, and rank - 1 gives the old name and
    // icon.
    const int rank = statistics.Rank();
    PrevName->SetText(statistics.GetRankName(rank - 1));
    PrevIcon->SetSprite(statistics.GetRankIcon(rank - 1));
    NewName->SetText(statistics.GetRankName(rank));
    NewIcon->SetSprite(statistics.GetRankIcon(rank));
}

// OnDestroyed is also called when the popup goes away without a claim, so it does not prove that a
// rank was gained.
void RankChangeUI::WhenDestroyed() {
    if (OnDestroyed) {
        OnDestroyed();
    }
}

void RankChangeUI::EachFrame() {
    if (LockCloseRemainTime > 0.0f) {
        // Unscaled time keeps the lock running down while the game's time is slowed or paused.
        LockCloseRemainTime -= Time::UnscaledDelta();
    }
}

void RankChangeUI::OnCloseButton() {
    if (LockCloseRemainTime > 0.0f) {
        return;
    }
    UI::ShowFlyEffects(CollectedRewards);
    Destroy(GetSceneObject());
}

}
