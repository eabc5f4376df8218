/*
 * Hides the button when it has no config, and otherwise turns its icon through the event's rarest
 * rewards. InitRewardIcons collects the icons once at the start, then RotateAfterDelay and
 * NextIcon keep the turn going. A click opens the popup with the event's whole reward list.
 */
#include "meta/events/start_offer/EventAllRewardsButton.h"

#include "core/routines/MetaRoutineHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/events/EventWithRewardsActiveByTimeConfig.h"
#include "meta/events/start_offer/EventAllRewardsPopupUI.h"
#include "meta/events/start_offer/EventRewardsOrder.h"
#include "meta/menu/UI.h"
#include "meta/profile/TimeComponent.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(EventAllRewardsButton, Component) {
    FIELD(Config).Optional();
    FIELD(Icon).Optional();
    METHOD(OnClick);
}

void EventAllRewardsButton::WhenCreated() {
    if (const Handle<Button> button = GetSceneObject().GetComponent<Button>()) {
        button->onClick().Add(this, &EventAllRewardsButton::OnClick);
    }
    if (!Config) {
        GetSceneObject().SetActive(false);
    }
}

void EventAllRewardsButton::WhenStarted() {
    InitRewardIcons();
}

void EventAllRewardsButton::InitRewardIcons() {
    if (!Config || Config->AllRewards.empty() || !Icon) {
        return;
    }
    RewardIcons.clear();
    // The count limits rewards, not icons: with a count of 5 and two rewards without an icon,
    // three icons remain.
    for (const Ref<IReward>& reward :
         EventRewardsOrder::TopByRarity(Config->AllRewards, Config->RewardIconsOnButtonCount)) {
        if (Ref<engine::Sprite> icon = reward->Icon()) {
            RewardIcons.push_back(std::move(icon));
        }
    }
    // A single icon has nothing to turn to, so the image keeps the sprite it has and no delay is
    // started.
    if (RewardIcons.size() < 2) {
        return;
    }
    CurrentIndex = 0;
    Icon->SetSprite(RewardIcons[0]);
    RotateAfterDelay();
}

// Each delayed call schedules the next one, so a single call starts an endless chain. Config is
// read without a check because InitRewardIcons has already made sure of it.
void EventAllRewardsButton::RotateAfterDelay() {
    const Handle<EventAllRewardsButton> self(this);
    MetaRoutineHelper::InvokeWithDelay(
        [self] {
            self->NextIcon();
            self->RotateAfterDelay();
        },
        Config->RewardIconsOnButtonRotationTime, self);
}

void EventAllRewardsButton::NextIcon() {
    if (RewardIcons.empty()) {
        return;
    }
    // Wraps at the end: with three icons the index goes 0, 1, 2, 0.
    CurrentIndex = (CurrentIndex + 1) % static_cast<std::int32_t>(RewardIcons.size());
    Icon->SetSprite(RewardIcons[static_cast<std::size_t>(CurrentIndex)]);
}

void EventAllRewardsButton::OnClick() {
    if (!Config || Config->AllRewards.empty() || !Config->AllRewardsPopup) {
        return;
    }
    const Handle<EventAllRewardsPopupUI> popup =
        UI::ShowPopup(Config->AllRewardsPopup->GetComponent<EventAllRewardsPopupUI>());
    if (popup) {
        const std::int32_t now = TimeComponent::TimestampWithUtcOffset();
        // The popup takes seconds left, not an end time: an end at 10000 with now at 9400 gives
        // 600. The empty action means closing it opens nothing.
        popup->Init(*Config, EventAllRewardsPopupUI::Mode::AllRewards, Config->EndTimestampAt(now) - now, {});
    }
}

}
