// The reward display of UI: every grant of the menus ends on screen here.
#include "core/services/HapticService.h"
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

}

Handle<SceneObject> UI::ShowRewards(const ReceivedRewards* rewards, const std::string& caption, Callback onClose,
                                    [[maybe_unused]] bool showAsLevelReward, Handle<engine::Transform> fxParent,
                                    bool haptic) {
    if (!rewards || rewards->GetList().empty()) {
        RunClose(onClose);
        return {};
    }
    // TODO(feature): chests among the rewards open one by one on their own screens first, once chests can be opened.
    return ShowRewards(rewards->GetList(), caption, std::move(onClose), fxParent, true, haptic);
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
