/*
 * Init sets a chest's look and its collectable flag, and taps and presses then act on that flag. A
 * ready chest runs the stored collect action, shows what came back and calls the refresh callback,
 * while a chest that is not ready can show a tooltip of its rewards. InitGrandKickofChest fills
 * Init from the current profile's running event. The button listeners are attached once at
 * creation, so Init can be repeated as points change.
 */
#include "meta/grand_kickoff/ChestIndicator.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "meta/grand_kickoff/GrandKickoffComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/RewardsTooltip.h"
#include "meta/menu/TooltipsFactory.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ChestIndicator, Component) {
    FIELD(NotCollectedImage);
    FIELD(CollectedImage).Optional();
    FIELD(ReadyEffect);
    FIELD(PointsText).Optional();
    FIELD(CollectButton);
    FIELD(RewardIcon).Optional();
    FIELD(TooltipTemplate).Optional();
    FIELD(TooltipTailPosition).Optional();
    FIELD(TooltipBackTouchBehaviour).Optional();
}

void ChestIndicator::WhenCreated() {
    CollectButton->onClick().Add(this, &ChestIndicator::OnTap);
    CollectButton->OnDown.Add(this, &ChestIndicator::OnButtonDown);
    CollectButton->OnUp.Add(this, &ChestIndicator::OnButtonUp);
}

bool ChestIndicator::HasTooltip() const {
    return static_cast<bool>(TooltipTemplate);
}

RewardsTooltip& ChestIndicator::Tooltip() {
    // Built on first use and then kept, so the tail position and touch behaviour are read once and
    // later changes to those fields do not reach it. Callers test HasTooltip first, since the
    // template is optional.
    if (!TooltipBackField) {
        TooltipBackField = TooltipsFactory::CreateRewardsTooltip(TooltipTemplate, &GetRectTransform());
        TooltipBackField->SetTailPosition(TooltipTailPosition);
        TooltipBackField->SetBackTouchBehaviour(TooltipBackTouchBehaviour);
    }
    return *TooltipBackField;
}

void ChestIndicator::Init(const std::vector<Ref<IReward>>& rewards, int32_t required, int32_t current,
                          bool alreadyCollected, std::function<Ref<ReceivedRewards>()> onCollect, Callback onRefresh) {
    CollectAction = std::move(onCollect);
    OnRefresh = std::move(onRefresh);
    if (HasTooltip()) {
        Tooltip().SetData(rewards);
    }
    if (PointsText) {
        PointsText->SetText(Format("{0}", required));
    }
    // Everything is hidden first so that a repeated Init starts from a known look. With a
    // RewardIcon both chest images stay hidden, and the icon's selected mark tells a collected
    // chest.
    NotCollectedImage->SetActive(false);
    if (CollectedImage) {
        CollectedImage->SetActive(false);
    }
    ReadyEffect->SetActive(false);
    if (RewardIcon) {
        RewardIcon->Init(rewards.empty() ? Ref<IIconUIData>() : Ref<IIconUIData>(rewards.front()));
        RewardIcon->SetSelected(alreadyCollected);
        // Drops the action an earlier Init may have left, so an icon that is no longer ready
        // cannot collect.
        RewardIcon->SetOnTapAction({});
        if (alreadyCollected) {
            CanCollectReward = false;
            return;
        }
    } else if (alreadyCollected) {
        if (CollectedImage) {
            CollectedImage->SetActive(true);
        }
        CanCollectReward = false;
        return;
    } else {
        NotCollectedImage->SetActive(true);
    }
    // Reaching the number is enough: with 50 required, 50 points make the chest ready and 49 do
    // not.
    CanCollectReward = current >= required;
    if (!CanCollectReward) {
        return;
    }
    ReadyEffect->SetActive(true);
    if (RewardIcon) {
        RewardIcon->SetOnTapAction([self = Handle<ChestIndicator>(this)] {
            if (self) {
                self->CollectReward();
            }
        });
    }
}

/// Any ready chest collects every milestone reached, whichever was tapped.
void ChestIndicator::InitGrandKickofChest(int32_t milestone, int32_t points, Callback onRefresh) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const GrandKickoffSingleConfig* config = profile ? profile->GrandKickoff().ActiveConfig() : nullptr;
    if (!config || milestone < 0 || milestone >= static_cast<int32_t>(config->Milestones.size())) {
        return;
    }
    const GrandKickoffSingleConfig::Milestone& chest = config->Milestones[static_cast<size_t>(milestone)];
    // Milestones are collected in order, so the count splits the list: with 2 collected, chests 0
    // and 1 are open and chest 2 is not.
    const bool collected = milestone < profile->GrandKickoff().CollectedMilestonesCount();
    // The profile is looked up at the tap, not captured here; without one the result is empty.
    const auto collect = [] {
        const Ref<PlayerProfile>& current = IGetCurrentPlayer::Profile();
        return current ? current->GrandKickoff().CollectChest() : Ref<ReceivedRewards>();
    };
    Init(chest.Rewards, chest.RequiredPoints, points, collected, collect, std::move(onRefresh));
}

void ChestIndicator::CollectReward() {
    const Ref<ReceivedRewards> received = CollectAction ? CollectAction() : Ref<ReceivedRewards>();
    if (received) {
        UI::ShowRewards(received.Get());
    }
    // Runs even when nothing was received, so the owner redraws either way.
    if (OnRefresh) {
        OnRefresh();
    }
}

void ChestIndicator::OnTap() {
    if (CanCollectReward) {
        CollectReward();
        return;
    }
    // Under BlockTouch the tooltip shows only between press and release, through OnPressed and
    // OnReleased, so a tap leaves it alone.
    if (HasTooltip() && TooltipBackTouchBehaviour != TooltipBackTouchBehaviour::BlockTouch && !Tooltip().IsVisible()) {
        Tooltip().Show();
    }
}

void ChestIndicator::OnPressed() {
    if (!CanCollectReward && HasTooltip() && TooltipBackTouchBehaviour == TooltipBackTouchBehaviour::BlockTouch) {
        Tooltip().Show();
    }
}

void ChestIndicator::OnReleased() {
    if (!CanCollectReward && HasTooltip() && TooltipBackTouchBehaviour == TooltipBackTouchBehaviour::BlockTouch) {
        Tooltip().Hide();
    }
}

void ChestIndicator::OnButtonDown(PointerEvent&) {
    OnPressed();
}

void ChestIndicator::OnButtonUp(PointerEvent&) {
    OnReleased();
}

}
