/*
 * Keeps the menu's markets button only when a profile exists, its main shop has markets and their
 * feature, if set, is unlocked. A click opens the markets popup and then refreshes the button,
 * which just hides the badge.
 */
#include "meta/shop/MarketsUIButton.h"

#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/MainShopComponent.h"
#include "meta/shop/MarketsConfig.h"

namespace game {

DESCRIBE(MarketsUIButton, RefreshableUI) {
    FIELD(Budge).Optional();
    METHOD(OnShow);
}

void MarketsUIButton::WhenCreated() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    const Ref<MarketsConfig> markets = profile ? profile->MainShop().Markets : nullptr;
    // A configuration without a feature counts as unlocked, so only a missing profile, missing
    // markets or a locked feature removes the button.
    if (!markets || (markets->Feature && !markets->Feature->IsUnlocked())) {
        Destroy(GetSceneObject());
    }
}

void MarketsUIButton::OnShow() {
    UI::OpenMarkets();
    Refresh();
}

void MarketsUIButton::Refresh() {
    if (Budge) {
        Budge->SetActive(false);
    }
}

}
