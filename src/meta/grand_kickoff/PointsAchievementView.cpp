/*
 * Shows one achievement as a row and handles its two actions. SetTo stores the achievement and the
 * callbacks and redraws the row from them. ClaimPoints collects through the profile's event
 * component, shows what was received and then asks the owner to refresh, which brings the row to
 * its collected state; GoToExecution closes the owner's window before opening the one where the
 * achievement is played.
 */
#include "meta/grand_kickoff/PointsAchievementView.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/grand_kickoff/GrandKickoffComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/IAchievementConfig.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ProgressBar.h"

#include <algorithm>

namespace game {

DESCRIBE(PointsAchievementView, engine::ListCell) {
    FIELD(PointsText);
    FIELD(Description);
    FIELD(Progress);
    FIELD(ProgressText);
    FIELD(ClaimButton);
    FIELD(CompletedMark);
    FIELD(SecondRewardIcon).Optional();
    METHOD(GoToExecution);
}

namespace {

/// The achievement's own rewards, else the running event's common ones.
std::vector<Ref<IReward>> RewardsOf(const Achievement& achievement) {
    const std::vector<Ref<IReward>>& own = achievement.Config->Rewards();
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // Without a profile there is no event to ask for common rewards, so the achievement's own list
    // is returned even when empty.
    if (!own.empty() || !profile) {
        return own;
    }
    const GrandKickoffSingleConfig* config = profile->GrandKickoff().ActiveConfig();
    return config ? config->AchievementRewards : own;
}

}

void PointsAchievementView::SetTo(Ref<game::Achievement> achievement, Callback onClose, Callback onRefresh) {
    Achievement = std::move(achievement);
    OnClose = std::move(onClose);
    OnRefresh = std::move(onRefresh);
    const std::vector<Ref<IReward>> rewards = RewardsOf(*Achievement);
    // The first reward supplies the points number and the second the extra icon; further rewards
    // are not shown in the row.
    PointsText->SetText(rewards.empty() ? std::string() : Format("{0}", rewards.front()->Amount()));
    if (SecondRewardIcon) {
        // Switched both ways, because a row set earlier for two rewards may now show an
        // achievement with one.
        SecondRewardIcon->GetSceneObject().SetActive(rewards.size() >= 2);
        if (rewards.size() >= 2) {
            SecondRewardIcon->Init(rewards[1]);
        }
    }
    Description->SetText(Achievement->Description());
    Progress->SetMinValue(0.0f);
    Progress->SetMaxValue(1.0f);
    Progress->SetValueWithoutNotify(Achievement->ProgressValue());
    Progress->GetSceneObject().SetActive(!Achievement->IsCompleted());
    ProgressText->SetText(Achievement->ProgressText());
    // SetTo runs again on the same row, and without clearing, each run would add one more claim
    // handler to the button.
    ClaimButton->onClick().Clear();
    ClaimButton->onClick().Add(this, &PointsAchievementView::ClaimPoints);
    // The button shows just between completion and collection: in progress the bar is visible
    // instead, and once collected the mark is.
    ClaimButton->GetSceneObject().SetActive(Achievement->IsCompleted() && !Achievement->IsCollected);
    CompletedMark->SetActive(Achievement->IsCollected);
}

/// Points with a fly of their own fly to the bar; anything else shows in the rewards popup.
void PointsAchievementView::ClaimPoints() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !Achievement) {
        return;
    }
    const Ref<ReceivedRewards> received = profile->GrandKickoff().CollectReward(*Achievement);
    const std::vector<Ref<IReward>> rewards = received ? received->GetList() : std::vector<Ref<IReward>>{};
    // One reward without a fly config sends the whole list to the popup, so a claim is never split
    // between the two displays. An empty list counts as all flying.
    const bool allFly =
        std::ranges::all_of(rewards, [](const Ref<IReward>& reward) { return static_cast<bool>(reward->FlyConfig()); });
    if (allFly) {
        UI::ShowFlyEffects(rewards);
    } else {
        UI::ShowRewards(rewards);
    }
    if (OnRefresh) {
        OnRefresh();
    }
}

void PointsAchievementView::GoToExecution() {
    if (!Achievement) {
        return;
    }
    // Read before OnClose, since closing the window may take this row and its achievement with it.
    const OpenWindowType window = Achievement->Config->GoNowType();
    if (OnClose) {
        OnClose();
    }
    UI::OpenWindow(window);
}

}
