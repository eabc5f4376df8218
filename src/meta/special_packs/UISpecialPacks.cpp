// The window router's door to the special packs.
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/special_packs/SpecialPacksComponent.h"
#include "meta/special_packs/SpecialPacksUI.h"

namespace game {

// Gives an empty handle when there is no profile, no config or no running category. The tests run
// in that order because each one reads through the one before.
Handle<SpecialPacksUI> UI::OpenSpecialPacks(int category) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->SpecialPacks().Config() || !profile->SpecialPacks().HasActiveCategories()) {
        return {};
    }
    const Handle<SpecialPacksUI> popup = ShowPopup(profile->SpecialPacks().Config()->UI);
    if (popup) {
        // Selected after the popup exists, with scrolling, so that the tab comes into view; an
        // index without a tab falls back to the preferred category.
        popup->SelectCategory(category, true);
    }
    return popup;
}

}
