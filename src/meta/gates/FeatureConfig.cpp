#include "meta/gates/FeatureConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConditions.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/server_client/MaintenanceHandler.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(FeatureConfig, Asset) {
    FIELD(Icon).Optional();
    FIELD(CaptionOverride).Optional();
    FIELD(LockedKey);
    FIELD(LockedDescriptionParams);
    FIELD(PopupAfterUnlock).Optional();
    FIELD(DisableFeature);
    FIELD(DisableInProduction);
    FIELD(UnlockCondition).Optional();
}

namespace {

constexpr const char* LockedDescriptionSuffix = "LockedDescription";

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
    if (IsDisabled()) {
        return false;
    }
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
    if (const auto* byLevel = dynamic_cast<const ByLevel*>(UnlockCondition.Get())) {
        return byLevel->Level + 1;
    }
    return 0;
}

void FeatureConfig::MarkShown() const {
    IGetCurrentPlayer::Profile()->Prefs().SetInt(PrefsKey(), 1);
}

const std::string& FeatureConfig::PrefsKey() const {
    if (_prefsKey.empty()) {
        _prefsKey = std::string(AssetName());
    }
    return _prefsKey;
}

void FeatureConfig::CheckContent() const {
    TextTables::RequireKey(AssetName());
    TextTables::RequireKey(LockedDescriptionKey());
}

void FeatureConfig::TryShowUnlockedUI(Handle<Transform> anchor, bool force) const {
    // TODO(feature): queue the unlock popup through the menu's popup queue.
    static_cast<void>(anchor);
    static_cast<void>(force);
}

}
