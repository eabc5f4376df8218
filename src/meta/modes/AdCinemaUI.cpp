/*
 * Shows the cinema's offer, lets the player pick a reward and hands the pick to AdCinemaComponent.
 * The component holds both the offer and the pick; Redraw copies them into the widgets. Tick calls
 * UpdateRewards each second, which replaces a due offer while the screen is open, and otherwise
 * updates just the countdown. OnWatch starts ShowAds, whose result comes back through OnCollected.
 */
#include "meta/modes/AdCinemaUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/modes/AdCinemaComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

DESCRIBE(AdCinemaUI, Component) {
    FIELD(ModalWindow);
    FIELD(Rewards);
    FIELD(OfferObjects).Optional();
    FIELD(WatchButton);
    FIELD(WatchButtonText);
    FIELD(AdsIcon).Optional();
    FIELD(FreeMark).Optional();
    FIELD(WaitContainer).Optional();
    FIELD(WaitText).Optional();
    FIELD(FreeProgressText).Optional();
    METHOD(OnWatch);
}

namespace {

void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

bool HasCinema() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->AdCinema().Config();
}

}

void AdCinemaUI::WhenCreated() {
    WatchButton->onClick().Add(this, &AdCinemaUI::OnWatch);
    if (!HasCinema()) {
        return;
    }
    // Drawn before the first Redraw so that the screen opens on a current offer; Tick then starts
    // a second later.
    Profile().AdCinema().UpdateRewards();
    Redraw();
    CallRepeating(1.0f, 1.0f, &AdCinemaUI::Tick);
}

/// The offer is refreshed once a second; the screen redraws only when it changed or the wait moved on.
void AdCinemaUI::Tick() {
    if (!HasCinema()) {
        return;
    }
    if (Profile().AdCinema().UpdateRewards()) {
        Redraw();
        return;
    }
    UpdateWait();
}

void AdCinemaUI::Redraw() {
    AdCinemaComponent& cinema = Profile().AdCinema();
    const std::vector<Ref<IReward>>& offered = cinema.Rewards();
    std::vector<Ref<IIconUIData>> items(offered.begin(), offered.end());
    Rewards->GetSceneObject().SetActive(!items.empty());
    for (const Handle<SceneObject>& object : OfferObjects) {
        ShowIf(object, !items.empty());
    }
    // A tap is matched by identity against the offer as it stands at that moment, since the offer
    // may have changed after this list was built; a reward no longer offered is ignored.
    Rewards->Init(items, [this](const Ref<IIconUIData>& tapped) {
        const std::vector<Ref<IReward>>& rewards = Profile().AdCinema().Rewards();
        const auto found = std::find_if(rewards.begin(), rewards.end(),
                                        [&tapped](const Ref<IReward>& reward) { return reward.Get() == tapped.Get(); });
        if (found != rewards.end()) {
            Select(static_cast<int>(found - rewards.begin()));
        }
    });
    const bool free = cinema.IsFree();
    ShowIf(FreeMark, free && !items.empty());
    ShowIf(AdsIcon, !free && !items.empty());
    WatchButton->GetSceneObject().SetActive(!items.empty());
    WatchButtonText->SetText(Localized(free ? "ad_cinema.ui.take_free" : "ad_cinema.ui.watch"));
    if (FreeProgressText) {
        FreeProgressText->GetSceneObject().SetActive(!free);
        const int count = std::min(cinema.Count(), cinema.Config()->CountForFree);
        FreeProgressText->SetText(Localized("ad_cinema.ui.free_progress", count, cinema.Config()->CountForFree));
    }
    // Must follow Init, because Select marks the entries of Rewards->Items. The pick is a
    // position; one that does not fit the offer becomes -1.
    Select(cinema.SelectedReward);
    // UpdateWait never computes a negative wait, so -1 makes it write the text again even for an
    // unchanged second.
    _shownWait = -1;
    UpdateWait();
}

void AdCinemaUI::Select(int index) {
    AdCinemaComponent& cinema = Profile().AdCinema();
    const bool valid = index >= 0 && index < static_cast<int>(Rewards->Items.size()) &&
                       index < static_cast<int>(cinema.Rewards().size());
    cinema.SelectedReward = valid ? index : -1;
    for (int item = 0; item < static_cast<int>(Rewards->Items.size()); ++item) {
        Rewards->Items[item]->SetSelected(item == cinema.SelectedReward);
    }
}

void AdCinemaUI::UpdateWait() {
    AdCinemaComponent& cinema = Profile().AdCinema();
    const bool waiting = cinema.Rewards().empty();
    ShowIf(WaitContainer, waiting);
    if (!waiting || !WaitText) {
        return;
    }
    // A refresh that is already overdue shows as 0.
    const int remain = std::max(cinema.RefreshTime(), 0);
    if (remain != _shownWait) {
        _shownWait = remain;
        WaitText->SetText(Localized("ad_cinema.ui.next_offer",
                                    ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain)));
    }
}

void AdCinemaUI::OnWatch() {
    AdCinemaComponent& cinema = Profile().AdCinema();
    // A pick is required even for the free reward; without one, ShowAds would count a collection
    // that grants nothing.
    if (cinema.SelectedReward < 0) {
        UI::ShowGlobalMessage(Localized("ad_cinema.ui.select_rewards"));
        return;
    }
    // The advertisement may outlast the window. The component then still collects the reward, and
    // the handle test merely skips the display.
    cinema.ShowAds([window = Handle<AdCinemaUI>(this)](Ref<ReceivedRewards> received) {
        if (window) {
            window->OnCollected(received);
        }
    });
}

void AdCinemaUI::OnCollected(const Ref<ReceivedRewards>& received) {
    if (!received) {
        UI::ShowGlobalMessage(Localized("ad_cinema.ui.no_ads"));
        return;
    }
    UI::ShowRewards(received.Get());
    UI::Refresh();
    // The collection emptied the offer, so this brings up the wait. When the next reward is the
    // free one, the offer is already due and the next Tick draws it.
    Redraw();
}

}
