/*
 * Starts a special-packs category and shows its popup when the main tab is refreshed with nothing
 * over it.
 */
#include "meta/special_packs/SpecialPacksActivator.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/special_packs/SpecialPacksComponent.h"
#include "meta/special_packs/SpecialPacksUI.h"
#include "meta/tutorials/TutorialsParent.h"

namespace game {

DESCRIBE(SpecialPacksActivator, RefreshableUI) {}

void SpecialPacksActivator::Refresh() {
    // Tested before _skip, so a refresh under a popup or tutorial does not use up the first,
    // arming one.
    if (UI::PopupsCount() > 0 || TutorialsParent::IsTutorialActive()) {
        return;
    }
    if (_skip) {
        _skip = false;
        return;
    }
    SpecialPacksComponent& packs = Profile().SpecialPacks();
    if (packs.TryActivateCategory(SpecialPacksComponent::TryActivateType::MainTabOpened)) {
        // Picks the running category shown longest ago, which need not be the one just started.
        const int category = packs.GetAutoShowPreferredCategory();
        if (UI::OpenSpecialPacks(category)) {
            packs.MarkAutoShown(category);
        }
    }
    // Cleared after the attempt because pack conditions may read the flags during it, and cleared
    // even when no category started.
    for (const char* flag : NotEnoughFlags) {
        Profile().Prefs().RemoveInt(flag);
    }
}

}
