/*
 * Shows yesterday's donation total on the ladder panel and collects what it earned. While enabled,
 * the popup redraws on the clan's fee-changed event; claiming collects first and then shows the
 * rewards with a callback that destroys the popup and runs OnClaimed.
 */
#include "meta/clans/ui/ClanFeeRewardsPopupUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanFeeProgressPanelUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"

namespace game {

DESCRIBE(ClanFeeRewardsPopupUI, BehaviourWithPlayerProfile) {
    FIELD(ProgressPanel);
    METHOD(Claim);
}

void ClanFeeRewardsPopupUI::WhenEnabled() {
    Refresh();
    Profile().Clan().OnFeeChanged.Add(this, &ClanFeeRewardsPopupUI::Refresh);
}

void ClanFeeRewardsPopupUI::WhenDisabled() {
    // The profile can already be gone during teardown, so it is checked before it is used to
    // unsubscribe.
    if (HasProfile()) {
        Profile().Clan().OnFeeChanged.Remove(this, &ClanFeeRewardsPopupUI::Refresh);
    }
}

void ClanFeeRewardsPopupUI::Refresh() {
    ClanComponent& clan = Profile().Clan();
    const ClanConfig& config = *clan.Config();
    ProgressPanel->Init(clan.FeeYesterday(), &config.FeeProgress, config.FeeProgress.FinalReward);
}

void ClanFeeRewardsPopupUI::Claim() {
    const Ref<ReceivedRewards> received = Profile().Clan().CollectFeeRewards();
    // Moved into a local because the popup is destroyed before the callback runs; emptying the
    // member keeps a second claim from running it again.
    std::function<void()> claimed = std::move(OnClaimed);
    OnClaimed = {};
    const Handle<ClanFeeRewardsPopupUI> self(this);
    UI::ShowRewards(received.Get(), {}, [self, claimed] {
        if (self) {
            Destroy(&self->GetSceneObject());
        }
        if (claimed) {
            claimed();
        }
    });
}

}
