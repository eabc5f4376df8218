// The reward display of UI: every grant of the menus ends on screen here.
#include "core/services/HapticService.h"
#include "meta/gacha/GachaChestConfig.h"
#include "meta/menu/OpenChestUIBase.h"
#include "meta/menu/RewardsPopupUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

namespace {

bool AllFly(const std::vector<Ref<IReward>>& rewards) {
    return std::ranges::all_of(rewards, [](const Ref<IReward>& reward) { return reward->FlyConfig() != nullptr; });
}

void RunClose(const Callback& onClose) {
    if (onClose) {
        onClose();
    }
}

/// A gacha chest among received rewards, with what it produced.
struct OpenedChest {
    Ref<GachaChestReward> Chest;
    RewardList Contents;
};

std::vector<OpenedChest> GachaChestsOf(const ReceivedRewards& rewards) {
    std::vector<OpenedChest> chests;
    for (const Ref<IReward>& reward : rewards.Rewards) {
        if (const Ref<GachaChestReward> chest = Cast<GachaChestReward>(reward)) {
            const RewardList* contents = rewards.GetAdditionalRewards(reward);
            chests.push_back({chest, contents ? *contents : RewardList{}});
        }
    }
    return chests;
}

/// Opens the chests from `index` on, one screen at a time, then runs `then`.
void ShowChestsInTurn(std::vector<OpenedChest> chests, size_t index, Callback then) {
    if (index >= chests.size()) {
        RunClose(then);
        return;
    }
    const OpenedChest opened = chests[index];
    UI::ShowGachaChestRewards(opened.Chest, &opened.Contents,
                              [chests = std::move(chests), index, then] { ShowChestsInTurn(chests, index + 1, then); });
}

}

Handle<SceneObject> UI::ShowGachaChestRewards(const Ref<GachaChestReward>& chest, const RewardList* rewards,
                                              Callback onClose) {
    if (!chest || !chest->Config || !chest->Config->OpenChestUI) {
        RunClose(onClose);
        return {};
    }
    const Handle<OpenChestUIBase> screen = ShowPopup(chest->Config->OpenChestUI);
    screen->Init(chest, rewards ? *rewards : RewardList{}, std::move(onClose), false);
    return &screen->GetSceneObject();
}

Handle<SceneObject> UI::ShowRewards(const ReceivedRewards* rewards, const std::string& caption, Callback onClose,
                                    [[maybe_unused]] bool showAsLevelReward, Handle<engine::Transform> fxParent,
                                    bool haptic) {
    if (!rewards || rewards->GetList().empty()) {
        RunClose(onClose);
        return {};
    }
    // TODO(feature): the ordinary reward chests open on their own screens too, once the chest model screen exists.
    std::vector<OpenedChest> chests = GachaChestsOf(*rewards);
    if (chests.empty()) {
        return ShowRewards(rewards->GetList(), caption, std::move(onClose), fxParent, true, haptic);
    }
    const Ref<ReceivedRewards> rest = New<ReceivedRewards>(*rewards);
    for (const OpenedChest& opened : chests) {
        rest->Remove(opened.Chest);
    }
    ShowChestsInTurn(std::move(chests), 0, [rest, caption, onClose, fxParent, haptic] {
        ShowRewards(rest->GetList(), caption, onClose, fxParent, true, haptic);
    });
    return {};
}

Handle<SceneObject> UI::ShowRewards(const std::vector<Ref<IReward>>& rewards, const std::string& caption,
                                    Callback onClose, Handle<engine::Transform> fxParent, bool showRewardsFly,
                                    bool haptic) {
    if (rewards.empty()) {
        RunClose(onClose);
        return {};
    }
    if (showRewardsFly && fxParent && AllFly(rewards)) {
        ShowFlyEffects(rewards, fxParent, true, true, true);
        RunClose(onClose);
        return {};
    }
    if (haptic) {
        HapticService::Haptic(Config().Haptic.CollectReward);
    }
    const Handle<RewardsPopupUI> popup = ShowPopup(Config().UI.RewardsPopup);
    const std::string shownCaption = caption.empty() ? Localized("common.rewards") : caption;
    popup->Init(rewards, nullptr, std::move(onClose), shownCaption, {}, showRewardsFly);
    return &popup->GetSceneObject();
}

}
