// The fly effects of UI: rewards fly from where they were shown to the counters registered by name.
#include "core/services/HapticService.h"
#include "meta/menu/ResourceFlySimpleEffectUI.h"
#include "meta/menu/ResourcesFlyEffectUI.h"
#include "meta/menu/ResourcesFlyRecieverUI.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"

#include <algorithm>
#include <map>

namespace game {

namespace {

// One effect object serves every ShowFlyEffects call until DestroyResourcesFlyEffectUI drops it on
// a scene change.
Handle<ResourcesFlyEffectUI> FlyEffect;
// Entries are overwritten but not removed before a reset, so a handle here can belong to a counter
// that is gone; GetTarget tests it before use.
std::map<std::string, Handle<ResourcesFlyRecieverUI>, std::less<>> RecieversByName;

/// Those of amount 0 are left out.
std::vector<Ref<IReward>> Flying(const std::vector<Ref<IReward>>& rewards) {
    std::vector<Ref<IReward>> flying;
    // Negative amounts drop out as well: of the amounts 5, 0 and -2 only the 5 flies.
    std::ranges::copy_if(rewards, std::back_inserter(flying),
                         [](const Ref<IReward>& reward) { return reward->Amount() > 0; });
    return flying;
}

}

ON_RESET {
    FlyEffect = {};
    RecieversByName.clear();
}

void UI::ShowFlyEffects(const ReceivedRewards* rewards, Handle<engine::Transform> parent, bool callOnPopupsClosed,
                        bool haptic, bool refreshUI) {
    if (rewards) {
        ShowFlyEffects(rewards->GetList(), parent, callOnPopupsClosed, haptic, refreshUI);
    }
}

void UI::ShowFlyEffects(const std::vector<Ref<IReward>>& rewards, Handle<engine::Transform> parent,
                        bool callOnPopupsClosed, bool haptic, bool refreshUI) {
    const std::vector<Ref<IReward>> flying = Flying(rewards);
    // With nothing to fly the flags are ignored too: no event, no haptic and no refresh.
    if (flying.empty()) {
        return;
    }
    CheckResourcesFlyEffectUI();
    // The effect gets the lookup itself and not ready targets, so it finds the counter for a name
    // through GetTarget.
    FlyEffect->Init(&UI::GetTarget, flying, parent);
    if (callOnPopupsClosed) {
        // Raised without looking at the stack, unlike in Refresh, so listeners can hear it while a
        // popup is open.
        OnPopupsClosed();
    }
    if (haptic) {
        HapticService::Haptic(Config().Haptic.CollectReward);
    }
    if (refreshUI) {
        RefreshUI();
    }
}

Handle<SceneObject> UI::ShowSimpleFlyEffects(const std::vector<Ref<IReward>>& rewards, Vector3 worldPosition,
                                             bool callOnPopupsClosed, bool haptic, bool merge) {
    const std::vector<Ref<IReward>> flying = Flying(rewards);
    // Leaves before the effect is created, so the optional event and haptic are skipped as well.
    if (flying.empty()) {
        return {};
    }
    const Handle<ResourceFlySimpleEffectUI> effect =
        Instantiate(Config().UI.ResourceFlySimpleEffectUI, worldPosition, {}, Transform);
    effect->GetTransform().SetPosition(worldPosition);
    effect->ShowRewards(flying, merge);
    if (callOnPopupsClosed) {
        OnPopupsClosed();
    }
    if (haptic) {
        HapticService::Haptic(Config().Haptic.CollectReward);
    }
    return &effect->GetSceneObject();
}

void UI::Register(const std::string& name, Handle<ResourcesFlyRecieverUI> reciever) {
    RecieversByName[name] = reciever;
}

/// A counter registered under the name first, then one that the tab bar names.
Handle<ResourcesFlyRecieverUI> UI::GetTarget(const std::string& name) {
    const auto found = RecieversByName.find(name);
    // A name whose counter was destroyed counts as unregistered and falls through to the tab bar.
    if (found != RecieversByName.end() && found->second) {
        return found->second;
    }
    if (const Handle<game::TabSelector> tabSelector = GetTabSelector()) {
        return tabSelector->GetResourcesFlyRecieverTarget(name);
    }
    return {};
}

void UI::CheckResourcesFlyEffectUI() {
    // Created on first use, and again after a scene change has dropped the previous one.
    // ShowFlyEffects relies on this before it touches FlyEffect.
    if (!FlyEffect) {
        FlyEffect = Instantiate(Config().UI.ResourcesFlyEffectUI, Transform);
    }
}

void UI::DestroyResourcesFlyEffectUI() {
    if (FlyEffect) {
        Destroy(&FlyEffect->GetSceneObject());
    }
    // Emptied at once, so that the next CheckResourcesFlyEffectUI makes a new effect and does not
    // reuse the one being destroyed.
    FlyEffect = {};
}

}
