/*
 * Decides whether a feature is open and runs its one-time unlock popup. IsUnlocked weighs the off
 * switches, then the mark in the profile's preferences, then the authored condition.
 * TryShowUnlockedUI compares the mark with that answer to spot a fresh unlock and queues
 * ShowUnlockedUI, which sets the mark and chains the follow-up popup and tutorial to the closing.
 * The asset's name ties it together as text key, preference key and the name the maintenance check
 * receives.
 */
#include "meta/gates/FeatureConfig.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConditions.h"
#include "meta/gates/FeatureUnlockedUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/server_client/MaintenanceHandler.h"
#include "meta/tutorials/QuestsComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(FeatureConfig, Asset) {
    FIELD(Icon).Optional();
    FIELD(CaptionOverride).Optional();
    FIELD(LockedKey);
    FIELD(LockedDescriptionParams);
    FIELD(GoTo);
    FIELD(PopupAfterUnlock).Optional();
    FIELD(Tutorial).Optional();
    FIELD(DisableFeature);
    FIELD(DisableInProduction);
    FIELD(UnlockCondition).Optional();
}

namespace {

constexpr const char* LockedDescriptionSuffix = "LockedDescription";

/// The feature's own tutorial, started directly whatever its trigger.
void StartTutorial(const Ref<TutorialQuestConfig>& tutorial) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (tutorial && profile) {
        profile->Quests().QuestStart(tutorial);
    }
}

}

std::string FeatureConfig::Caption() const {
    if (CaptionOverride) {
        std::string caption = CaptionOverride->GetCaption();
        if (!caption.empty()) {
            return caption;
        }
    }
    return Localized(AssetName());
}

std::string FeatureConfig::LockedDescriptionKey() const {
    // Without an authored key, an asset named Pets would use "PetsLockedDescription".
    return LockedKey.empty() ? PrefsKey() + LockedDescriptionSuffix : LockedKey;
}

std::string FeatureConfig::LockedDescription() const {
    const std::string key = LockedDescriptionKey();
    std::vector<FormatArgument> arguments;
    for (const std::string& parameter : LockedDescriptionParams) {
        arguments.emplace_back(std::string(parameter));
    }
    return LocalizationExtensions::LocalizedList(key, arguments);
}

bool FeatureConfig::IsDisabled() const {
    return DisableInProduction || MaintenanceHandler::IsFeatureDisabled(PrefsKey()) || DisableFeature;
}

bool FeatureConfig::IsUnlocked() const {
    // Comes before the mark, so switching a feature off also closes it for players who have
    // already seen it unlock. Their mark stays, and switching it on again reopens it without a new
    // popup.
    if (IsDisabled()) {
        return false;
    }
    // Comes before the condition, so a gate with OnLevel 5 that was marked at level 5 stays open
    // at level 6, where the condition fails.
    if (IsUnlockedPrefsState()) {
        return true;
    }
    return !UnlockCondition || UnlockCondition->IsAvailable();
}

bool FeatureConfig::IsUnlockedPrefsState() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->Prefs().GetInt(PrefsKey(), 0) != 0;
}

int32_t FeatureConfig::UnlockLevel() const {
    // Looks only at the outermost condition: ByLevel with Level 9 gives 10, but the same condition
    // inside All gives 0.
    if (const auto* byLevel = dynamic_cast<const ByLevel*>(UnlockCondition.Get())) {
        return byLevel->Level + 1;
    }
    return 0;
}

void FeatureConfig::MarkShown() const {
    IGetCurrentPlayer::Profile()->Prefs().SetInt(PrefsKey(), 1);
}

const std::string& FeatureConfig::PrefsKey() const {
    // Filled at the first call and kept, hence mutable in a const method; a later change of the
    // asset's name would not reach the key.
    if (_prefsKey.empty()) {
        _prefsKey = std::string(AssetName());
    }
    return _prefsKey;
}

void FeatureConfig::CheckContent() const {
    // Required even with a caption override, because Caption falls back to this text when the
    // override gives an empty one.
    TextTables::RequireKey(AssetName());
    TextTables::RequireKey(LockedDescriptionKey());
}

void FeatureConfig::TryShowUnlockedUI(Handle<Transform> anchor, bool force) const {
    if (!Game::Inited()) {
        return;
    }
    // Fresh means the condition holds but the mark is not yet set; a disabled feature never counts
    // as fresh.
    const bool newly = !IsUnlockedPrefsState() && IsUnlocked();
    if (!newly && !force) {
        return;
    }
    const Handle<Camera> camera = Camera::Main();
    // The place is taken now as a fallback, for when the popup cannot work it out from the anchor
    // later; without a camera or an anchor it is zero.
    const Vector3 position = camera && anchor ? camera->WorldToViewportPoint(anchor->Position()) : Vector3();
    const Vector2 viewportPosition(position.X, position.Y);
    const Ref<const FeatureConfig> feature(this);
    // The action may run after this call has returned, so it captures its values by copy.
    UI::RegisterPopupAction([feature, anchor, viewportPosition, force] {
        return feature->ShowUnlockedUI(anchor, viewportPosition, force);
    });
}

Handle<SceneObject> FeatureConfig::ShowUnlockedUI(Handle<Transform> anchor, Vector2 viewportPosition,
                                                  bool force) const {
    // Checked again because several requests can be queued before the first popup shows; the first
    // sets the mark and the later unforced ones stop here.
    if (!force && IsUnlockedPrefsState()) {
        return nullptr;
    }
    const Handle<FeatureUnlockedUI> popup = UI::ShowPopup(UI::Config().UI.FeatureUnlockedUI);
    // Set even if no popup came up, so the unlock is not announced again. A forced popup sets it
    // too, and from then on the feature counts as unlocked without its condition, unless disabled.
    MarkShown();
    if (!popup) {
        return nullptr;
    }
    popup->Init(*this, anchor, viewportPosition);
    const Ref<TutorialQuestConfig> tutorial = Tutorial;
    if (PopupAfterUnlock) {
        const Handle<SceneObject> after = PopupAfterUnlock;
        // The follow-up popup is requested before the tutorial starts, so keep this order.
        popup->OnCloseAction = [after, tutorial] {
            UI::ShowPopup(after);
            StartTutorial(tutorial);
        };
    } else if (tutorial) {
        popup->OnCloseAction = [tutorial] { StartTutorial(tutorial); };
    }
    return popup->GetSceneObject();
}

}
