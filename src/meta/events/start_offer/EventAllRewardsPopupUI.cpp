/*
 * Fills a popup with reward icons copied from one template in the scene. WhenCreated clears the
 * template's siblings and hides it, Init then sets the texts, the banner and the icons, and
 * EachFrame keeps the countdown. Init is meant to run once per popup, since ShowRewards adds icons
 * without removing earlier ones.
 */
#include "meta/events/start_offer/EventAllRewardsPopupUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/events/EventWithRewardsActiveByTimeConfig.h"
#include "meta/events/start_offer/EventRewardsOrder.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/TimeComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE_ENUM(EventAllRewardsPopupUI::Mode, AllRewards, OnStart);

DESCRIBE(EventAllRewardsPopupUI, Component) {
    FIELD(TitleText).Optional();
    FIELD(TimerText).Optional();
    FIELD(Banner).Optional();
    FIELD(RewardRef);
    FIELD(CloseButton).Optional();
    METHOD(Close);
}

void EventAllRewardsPopupUI::WhenCreated() {
    if (CloseButton) {
        CloseButton->onClick().Add(this, &EventAllRewardsPopupUI::Close);
    }
    const Handle<engine::Transform> parent = RewardRef->GetTransform().Parent();
    for (engine::Transform* child : parent->Children()) {
        // The template must survive the clearing, because ShowRewards makes its copies from it.
        if (&child->GetSceneObject() != &RewardRef->GetSceneObject()) {
            Destroy(&child->GetSceneObject());
        }
    }
    RewardRef->GetSceneObject().SetActive(false);
}

void EventAllRewardsPopupUI::Init(const EventWithRewardsActiveByTimeConfig& config, Mode mode, std::int32_t remainTime,
                                  std::function<void()> onClose) {
    OnCloseAction = std::move(onClose);
    // Stored as an end time so that EachFrame can work out what is left from the clock: 90 seconds
    // at 1000 gives 1090. Less than one second gives 0, which leaves the timer text alone.
    EndTimestamp = remainTime >= 1 ? TimeComponent::TimestampWithUtcOffset() + remainTime : 0;
    if (TitleText && config.Feature) {
        TitleText->SetText(config.Feature->Caption());
    }
    if (Banner) {
        const Ref<Sprite> banner = config.GetAllRewardsBanner();
        Banner->SetSprite(banner);
        // Without a banner the image is hidden, so no empty picture shows.
        Banner->GetSceneObject().SetActive(static_cast<bool>(banner));
    }
    ShowRewards(config, mode);
}

void EventAllRewardsPopupUI::ShowRewards(const EventWithRewardsActiveByTimeConfig& config, Mode mode) {
    const RewardList rewards = mode == Mode::OnStart
                                   ? EventRewardsOrder::TopByRarity(config.AllRewards, config.RewardIconsOnButtonCount)
                                   : EventRewardsOrder::ByRarity(config.AllRewards);
    const Handle<engine::Transform> parent = RewardRef->GetTransform().Parent();
    for (const Ref<IReward>& reward : rewards) {
        const Handle<ItemIconUI> icon = Instantiate(RewardRef, parent);
        icon->Init(reward);
        // The template was hidden in WhenCreated, so a copy has to be switched on, after it has
        // been given its reward.
        icon->GetSceneObject().SetActive(true);
    }
}

void EventAllRewardsPopupUI::EachFrame() {
    if (!TimerText || EndTimestamp <= 0) {
        return;
    }
    const std::int32_t left = EndTimestamp - TimeComponent::TimestampWithUtcOffset();
    // When the time runs out the text goes blank, but the popup stays open.
    TimerText->SetText(left < 1 ? std::string() : ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(left));
}

void EventAllRewardsPopupUI::Close() {
    // The action is moved to a local first, so that running it does not depend on a member of the
    // destroyed popup.
    const std::function<void()> onClose = std::move(OnCloseAction);
    Destroy(GetSceneObject());
    if (onClose) {
        onClose();
    }
}

}
