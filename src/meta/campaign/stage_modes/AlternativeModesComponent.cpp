/*
 * Guards and opens the modes list, on request and again after a battle. The first entry's feature
 * gate decides for the list, and a requested mode's own gate is tested on top. OnMainMenuLoaded()
 * only queues the reopening, which later runs through Open() and its tests again.
 */
#include "meta/campaign/stage_modes/AlternativeModesComponent.h"

#include "meta/campaign/result/BattleResult.h"
#include "meta/campaign/stage_modes/AlternativeModesUI.h"
#include "meta/campaign/stage_modes/IStageModeComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"

namespace game {

PROFILE_COMPONENT(AlternativeModes, AlternativeModesComponent);

namespace {

// True means that the call is refused and the player has been told why; a missing feature counts
// as open.
bool ShowIfLocked(const FeatureConfig* feature) {
    if (!feature || feature->IsUnlocked()) {
        return false;
    }
    UI::ShowGlobalMessage(feature->LockedDescription());
    return true;
}

}

const IAlternativeModeInfo* AlternativeModesComponent::FirstMode() const {
    if (!Config() || Config()->Modes.empty()) {
        return nullptr;
    }
    return Config()->Modes.front().Get();
}

bool AlternativeModesComponent::IsUnlocked() const {
    const IAlternativeModeInfo* first = FirstMode();
    return first && (!first->Feature() || first->Feature()->IsUnlocked());
}

Handle<AlternativeModesUI> AlternativeModesComponent::Open(BattleType battleType) {
    const IAlternativeModeInfo* first = FirstMode();
    if (!first || ShowIfLocked(first->Feature())) {
        return nullptr;
    }
    const IAlternativeModeInfo* found = nullptr;
    for (const Ref<IAlternativeModeInfo>& info : Config()->Modes) {
        const IStageModeComponent* mode = info ? info->StageMode() : nullptr;
        // None matches no mode, so found stays null and only the list opens, as it does for a type
        // that no entry has.
        if (battleType != BattleType::None && mode && mode->BattleType() == battleType) {
            found = info.Get();
            break;
        }
    }
    if (found && ShowIfLocked(found->Feature())) {
        return nullptr;
    }
    // Both gates are passed by now, so a refusal leaves the open popups in place. The start popup
    // must come after this call, which would otherwise destroy it.
    UI::DestroyAllPopups();
    const Handle<AlternativeModesUI> list = UI::ShowPopup(Config()->UI);
    if (found) {
        found->ShowStartUI();
    }
    return list;
}

bool AlternativeModesComponent::ListsBattleType(BattleType battleType) const {
    for (const Ref<IAlternativeModeInfo>& info : Config()->Modes) {
        if (info && info->ListsBattleType(battleType)) {
            return true;
        }
    }
    return false;
}

void AlternativeModesComponent::OnMainMenuLoaded() {
    const Ref<BattleResult>& result = Game::LastBattleResult();
    // ListsBattleType() reads the configuration unchecked, so the Config() test must come before
    // it.
    if (!Config() || !result || result->OpenWindow || !ListsBattleType(result->Type) || !IsUnlocked()) {
        return;
    }
    // The action runs later, so it holds a handle and tests it, in case the component or its
    // configuration is gone by then.
    UI::RegisterPopupAction([handle = Handle<AlternativeModesComponent>(this)]() -> Handle<SceneObject> {
        if (!handle || !handle->Config()) {
            return {};
        }
        handle->Open(BattleType::None);
        return UI::ActivePopup();
    });
}

}
