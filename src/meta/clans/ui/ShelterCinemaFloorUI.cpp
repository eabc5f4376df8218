/*
 * Draws the ad cinema's offer and lets the player pick a reward and watch for it. The offer, the
 * pick and the watch count live in the profile's AdCinemaComponent, and the floor redraws from
 * there. Refresh draws everything and restarts the repeating RefreshTimer, which updates the time
 * and the button and goes back to Refresh when the offer has changed.
 */
#include "meta/clans/ui/ShelterCinemaFloorUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/ads/Ads.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/modes/AdCinemaComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ShelterCinemaFloorUI, BehaviourWithPlayerProfile) {
    FIELD(Rewards);
    FIELD(CompletedWatches);
    FIELD(RemainTimeText);
    FIELD(AdsIcon);
    FIELD(Notification);
    FIELD(WatchButton);
    FIELD(EnabledSkin);
    FIELD(DisabledSkin);
    METHOD(Watch);
}

void ShelterCinemaFloorUI::WhenCreated() {
    Refresh();
}

void ShelterCinemaFloorUI::Refresh() {
    AdCinemaComponent& cinema = Profile().AdCinema();
    const std::vector<Ref<IReward>>& offered = cinema.Rewards();
    const Handle<ShelterCinemaFloorUI> self(this);
    // The icons are fixed slots: with 3 icons and 2 rewards the third is hidden, and rewards
    // beyond the last icon aren't shown.
    for (size_t index = 0; index < Rewards.size(); ++index) {
        const Handle<ItemIconUI>& icon = Rewards[index];
        const bool shown = index < offered.size();
        icon->GetSceneObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        icon->Init(offered[index]);
        // Copied for each icon, because the tap comes long after the loop variable is gone.
        const int choice = static_cast<int>(index);
        icon->SetOnTapAction([self, choice] {
            if (self) {
                self->SelectReward(choice);
            }
        });
        icon->SetSelected(choice == cinema.SelectedReward);
    }
    AdsIcon->SetActive(!cinema.IsFree());
    WatchButton->GetSceneObject().SetActive(!offered.empty());
    // With a count of 2, marks 0 and 1 are lit and the rest are off.
    for (size_t mark = 0; mark < CompletedWatches.size(); ++mark) {
        CompletedWatches[mark]->SetActive(static_cast<int>(mark) < cinema.Count());
    }
    RefreshTimer();
    // Refresh runs after each tap and watch, so without the cancel every run would add one more
    // repeating call.
    CancelCall(&ShelterCinemaFloorUI::RefreshTimer);
    CallRepeating(1.0f, 1.0f, &ShelterCinemaFloorUI::RefreshTimer);
}

void ShelterCinemaFloorUI::RefreshTimer() {
    AdCinemaComponent& cinema = Profile().AdCinema();
    // Refresh calls this method again, and that inner call has already drawn the new time, hence
    // the return. The recursion ends once UpdateRewards reports no change.
    if (cinema.UpdateRewards()) {
        Refresh();
        return;
    }
    const int seconds = cinema.RefreshTime();
    const bool canShow = Ads::CanShowAds(false);
    if (!canShow) {
        RemainTimeText->SetText(Localized("ad_cinema.ui.no_ads"));
    } else if (seconds < 1) {
        RemainTimeText->SetText({});
    } else {
        RemainTimeText->SetText(
            Localized("ad_cinema.ui.time", ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(seconds)));
    }
    // A free watch stays possible when no ad can be shown. The badge also needs the button to be
    // visible, so Refresh sets the button's state before it calls this method.
    const bool ok = canShow || cinema.IsFree();
    WatchButton->SetSkin(ok && cinema.SelectedReward != -1 ? EnabledSkin : DisabledSkin);
    Notification->SetActive(ok && WatchButton->GetSceneObject().IsActiveInHierarchy());
}

void ShelterCinemaFloorUI::SelectReward(int index) {
    Profile().AdCinema().SelectedReward = index;
    Refresh();
}

void ShelterCinemaFloorUI::Watch() {
    AdCinemaComponent& cinema = Profile().AdCinema();
    if (cinema.SelectedReward == -1) {
        UI::ShowGlobalMessage(Localized("ad_cinema.ui.select_rewards"));
        return;
    }
    const Handle<ShelterCinemaFloorUI> self(this);
    cinema.ShowAds([self](const Ref<ReceivedRewards>& received) {
        // Stands outside the handle test so that the rewards are shown even if the floor has
        // closed during the ad.
        UI::ShowRewards(received.Get(), {}, {}, false, {}, true);
        if (self) {
            self->Refresh();
        }
    });
}

}
