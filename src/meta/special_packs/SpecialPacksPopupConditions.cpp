/*
 * Decides whether the main menu should show the special packs popup or a supporting gift, and
 * opens the former. The status check runs first and may itself start a category; the returned
 * action runs later and opens the popup on whatever is active by then. The supporting gift keeps
 * its shown day in the profile's preferences, one entry for each gift. Both rules answer no when
 * there is no profile or no configuration.
 */
#include "meta/special_packs/SpecialPacksPopupConditions.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/special_packs/SpecialPacksComponent.h"
#include "meta/special_packs/SpecialPacksUI.h"

#include <algorithm>

namespace game {

DESCRIBE(PopupShowConditions::SpecialPacks, VisualConfig::PopupShowConfig::ICanShow) {}

DESCRIBE(PopupShowConditions::SupportingGift, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Config);
}

namespace PopupShowConditions {

namespace {

// The gift's id is appended to this prefix, so a gift with id A is stored under
// SupportingGiftDayA. Changing the prefix or an id makes the stored days unreachable.
constexpr const char* GiftDayKey = "SupportingGiftDay";

}

bool SpecialPacks::UpdateShowStatus() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->SpecialPacks().Config()) {
        return false;
    }
    SpecialPacksComponent& packs = profile->SpecialPacks();
    // This query has a side effect: the first call may start a category in the profile. It must
    // stay on the left, because the automatic showing is considered only when no category was
    // started.
    return packs.TryActivateCategory(SpecialPacksComponent::TryActivateType::MainMenuLoaded) ||
           packs.CanAutoShowPopup();
}

UI::PopupAction SpecialPacks::DoShow(UI::PopupAction) {
    // The default action is ignored. The profile is fetched again inside the action because it
    // runs after this method has returned, and by then there may be none.
    return []() -> Handle<SceneObject> {
        const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
        if (!profile) {
            return {};
        }
        SpecialPacksComponent& packs = profile->SpecialPacks();
        const int category = packs.GetAutoShowPreferredCategory();
        const Handle<SpecialPacksUI> popup = UI::OpenSpecialPacks(category);
        if (!popup) {
            return {};
        }
        // Recorded only after the popup has really opened, so a failed opening leaves the
        // category's last showing unchanged.
        packs.MarkAutoShown(category);
        return Handle<SceneObject>(&popup->GetSceneObject());
    };
}

bool SupportingGift::UpdateShowStatus() {
    if (!Config) {
        return false;
    }
    // One gift that passes both tests is enough; an empty list gives false.
    return std::ranges::any_of(Config->Gifts, [](const SupportingGiftConfig::Gift& gift) {
        return QuestConditionChecker::IsMetSafe(gift.Condition.Get()) && CanShow(gift);
    });
}

bool SupportingGift::CanShow(const SupportingGiftConfig::Gift& gift) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return false;
    }
    return profile->Prefs().GetInt(GiftDayKey + gift.Id, 0) < TimeComponent::DayOfYear();
}

void SupportingGift::MarkShowed(const SupportingGiftConfig::Gift& gift) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    const std::string key = GiftDayKey + gift.Id;
    profile->Prefs().SetInt(key, std::max(profile->Prefs().GetInt(key, 0), TimeComponent::DayOfYear()));
}

}

}
