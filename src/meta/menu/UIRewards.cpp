// The reward display of UI: every grant of the menus ends on screen here.
#include "core/services/HapticService.h"
#include "meta/gacha/GachaChestConfig.h"
#include "meta/menu/OpenChestUI.h"
#include "meta/menu/OpenChestUIBase.h"
#include "meta/menu/RewardsPopupUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsExtension.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/ChestReward.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

namespace {

// One reward without a fly configuration sends the whole list to the popup. An empty list would
// pass, but ShowRewards has returned before it asks.
bool AllFly(const std::vector<Ref<IReward>>& rewards) {
    return std::ranges::all_of(rewards, [](const Ref<IReward>& reward) { return reward->FlyConfig() != nullptr; });
}

/// Two grants of one kind show as one tile with their sum, whoever gathered them. A list with nothing to merge is
/// shown as it was given.
RewardList MergedForShow(const RewardList& rewards) {
    RewardList merged = RewardsExtension::Merge(rewards);
    // The sizes tell whether anything merged: amounts 10 and 5 of one kind with 1 of another go
    // from three entries to two, so the merged list is shown. With equal sizes the given list is
    // kept.
    return merged.size() == rewards.size() ? rewards : merged;
}

// The close action is optional. Paths that open no screen run it here, so that a caller waiting
// for the close still goes on.
void RunClose(const Callback& onClose) {
    if (onClose) {
        onClose();
    }
}

/// A chest among received rewards, with what it produced.
struct OpenedChest {
    Ref<IChestReward> Chest;
    RewardList Contents;
};

/// The gacha chests first, then the ordinary ones, each kind in the order received.
std::vector<OpenedChest> ChestsOf(const ReceivedRewards& rewards) {
    std::vector<OpenedChest> gacha;
    std::vector<OpenedChest> ordinary;
    for (const Ref<IReward>& reward : rewards.Rewards) {
        const RewardList* contents = rewards.GetAdditionalRewards(reward);
        // Copied, so the contents stay with the chest while earlier chests are on screen. A chest
        // with no recorded contents gets an empty list.
        const RewardList produced = contents ? *contents : RewardList{};
        if (const Ref<GachaChestReward> chest = Cast<GachaChestReward>(reward)) {
            gacha.push_back({chest, produced});
        } else if (const Ref<ChestReward> chest = Cast<ChestReward>(reward)) {
            ordinary.push_back({chest, produced});
        }
    }
    gacha.insert(gacha.end(), ordinary.begin(), ordinary.end());
    return gacha;
}

// Only an ordinary chest can show as a level's reward; for a gacha chest the flag is dropped.
Handle<SceneObject> ShowChest(const OpenedChest& opened, bool showAsLevelReward, Callback onClose) {
    if (const Ref<GachaChestReward> gacha = Cast<GachaChestReward>(opened.Chest)) {
        return UI::ShowGachaChestRewards(gacha, &opened.Contents, std::move(onClose));
    }
    return UI::ShowRewards(Cast<ChestReward>(opened.Chest), &opened.Contents, std::move(onClose), showAsLevelReward);
}

/// Opens the chests from `index` on, one screen at a time, then runs `then`. Only the first chest may show as a
/// level's reward. Gives the screen shown now, or none.
Handle<SceneObject> ShowChestsInTurn(std::vector<OpenedChest> chests, size_t index, bool showAsLevelReward,
                                     Callback then) {
    if (index >= chests.size()) {
        RunClose(then);
        return {};
    }
    // Copied out before the closure below takes the whole vector by move.
    const OpenedChest opened = chests[index];
    // Each close action opens the following chest. With two chests, index 0 shows first, its close
    // opens index 1, and that one's close reaches index 2, which is past the end and runs `then`.
    // A chest that gets no screen runs its close action at once, so the next one opens within the
    // same call.
    return ShowChest(opened, showAsLevelReward,
                     [chests = std::move(chests), index, then] { ShowChestsInTurn(chests, index + 1, false, then); });
}

}

Handle<SceneObject> UI::ShowGachaChestRewards(const Ref<GachaChestReward>& chest, const RewardList* rewards,
                                              Callback onClose) {
    // Running the close action here keeps ShowChestsInTurn moving past a chest that has no screen.
    if (!chest || !chest->Config || !chest->Config->OpenChestUI) {
        RunClose(onClose);
        return {};
    }
    const Handle<OpenChestUIBase> screen = ShowPopup(chest->Config->OpenChestUI);
    // Missing contents still open the screen, with an empty list; an ordinary chest in that state
    // is skipped.
    screen->Init(chest, rewards ? *rewards : RewardList{}, std::move(onClose), false);
    return &screen->GetSceneObject();
}

Handle<SceneObject> UI::ShowRewards(const Ref<ChestReward>& chest, const RewardList* rewards, Callback onClose,
                                    bool showAsLevelReward) {
    if (!chest || !rewards || rewards->empty()) {
        RunClose(onClose);
        return {};
    }
    const Ref<RewardChestConfig>& config = chest->Chest();
    const Handle<SceneObject> own = config ? config->OpenChestUI : Handle<SceneObject>();
    if (!own && !chest->OpenChestAnimation()) {
        // A chest without a screen or a model of its own to open lists what it held.
        return ShowRewards(*rewards, {}, std::move(onClose));
    }
    // The chest's own screen wins over the common one.
    const Handle<OpenChestUIBase> screenTemplate =
        own ? own->GetComponent<OpenChestUIBase>() : Handle<OpenChestUIBase>(Config().UI.OpenChestUI);
    const Handle<OpenChestUIBase> screen = ShowPopup(screenTemplate);
    // Reached when the chosen template is missing, for example when the chest's own object carries
    // no OpenChestUIBase. ShowPopup has logged it, and the close action runs so that the chain
    // goes on.
    if (!screen) {
        RunClose(onClose);
        return {};
    }
    screen->Init(chest, *rewards, std::move(onClose), showAsLevelReward);
    return &screen->GetSceneObject();
}

Handle<SceneObject> UI::ShowRewards(const ReceivedRewards* rewards, const std::string& caption, Callback onClose,
                                    bool showAsLevelReward, Handle<engine::Transform> fxParent, bool haptic) {
    if (!rewards || rewards->GetList().empty()) {
        RunClose(onClose);
        return {};
    }
    std::vector<OpenedChest> chests = ChestsOf(*rewards);
    if (chests.empty()) {
        return ShowRewards(rewards->GetList(), caption, std::move(onClose), fxParent, true, haptic);
    }
    // The chests are removed from a copy, which leaves the caller's rewards whole. The closure
    // below shares that copy and keeps it alive until the last chest closes.
    const Ref<ReceivedRewards> rest = New<ReceivedRewards>(*rewards);
    for (const OpenedChest& opened : chests) {
        rest->Remove(opened.Chest);
    }
    // The caption, the fly parent and onClose wait for the rest of the rewards. If there were only
    // chests, the rest is empty and the inner ShowRewards just runs onClose.
    return ShowChestsInTurn(std::move(chests), 0, showAsLevelReward, [rest, caption, onClose, fxParent, haptic] {
        ShowRewards(rest->GetList(), caption, onClose, fxParent, true, haptic);
    });
}

Handle<SceneObject> UI::ShowRewards(const std::vector<Ref<IReward>>& rewards, const std::string& caption,
                                    Callback onClose, Handle<engine::Transform> fxParent, bool showRewardsFly,
                                    bool haptic) {
    if (rewards.empty()) {
        RunClose(onClose);
        return {};
    }
    // Merged before the choice between flying and the popup, so both ways show the same sums.
    const RewardList shown = MergedForShow(rewards);
    if (showRewardsFly && fxParent && AllFly(shown)) {
        // No popup will open and close here, so ShowFlyEffects is told to raise OnPopupsClosed and
        // refresh the views. The close action follows as soon as that call returns.
        ShowFlyEffects(shown, fxParent, true, true, true);
        RunClose(onClose);
        return {};
    }
    if (haptic) {
        HapticService::Haptic(Config().Haptic.CollectReward);
    }
    const Handle<RewardsPopupUI> popup = ShowPopup(Config().UI.RewardsPopup);
    const std::string shownCaption = caption.empty() ? Localized("common.rewards") : caption;
    popup->Init(shown, nullptr, std::move(onClose), shownCaption, {}, showRewardsFly);
    return &popup->GetSceneObject();
}

}
