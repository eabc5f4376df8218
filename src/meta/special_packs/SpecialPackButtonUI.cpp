/*
 * Keeps the special packs' button current by redrawing it when the whole second of its visible
 * time changes. A redraw asks the profile's component which categories run, picks one from the
 * elapsed time and copies its pack's icon, discount and remaining time to the widgets. The turn is
 * worked out from VisibleTime alone, so no index has to be kept when categories start or end.
 */
#include "meta/special_packs/SpecialPackButtonUI.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/special_packs/SpecialPacksComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"

#include <cmath>

namespace game {

DESCRIBE(SpecialPackButtonUI, RefreshableUI) {
    FIELD(ButtonContainer);
    FIELD(Icon);
    FIELD(ValueText);
    FIELD(RemainTime);
    FIELD(Notificator);
    FIELD(ChangeCategoryTime);
    METHOD(ShowUI);
}

// The first drawing has to happen here: LastRefreshSecond starts at 0, so EachFrame does not
// refresh until a full second has passed.
void SpecialPackButtonUI::WhenStarted() {
    if (HasProfile()) {
        Refresh();
    }
}

void SpecialPackButtonUI::EachFrame() {
    // Unscaled time keeps the button cycling when the game's time scale changes.
    VisibleTime += Time::UnscaledDelta();
    const int32_t second = static_cast<int32_t>(std::floor(VisibleTime));
    if (second == LastRefreshSecond) {
        return;
    }
    LastRefreshSecond = second;
    if (HasProfile()) {
        Refresh();
    }
}

void SpecialPackButtonUI::Refresh() {
    SpecialPacksComponent& packs = Profile().SpecialPacks();
    // The query also lets go of categories whose time has run out, so an ended pack leaves the
    // button at the next refresh.
    const std::vector<int> active = packs.GetActiveCategories();
    if (active.empty()) {
        ButtonContainer->SetActive(false);
        return;
    }
    ButtonContainer->SetActive(true);
    Notificator->SetActive(packs.HasDailyRewardsToCollect());
    // A non-positive time would divide by zero: the first category then stays.
    const float period = ChangeCategoryTime > 0.0f ? ChangeCategoryTime : 0.0f;
    // With a period of 3 and 7.5 visible seconds the turn is 2; with two running categories it
    // wraps round to the first.
    const int turn = period > 0.0f ? static_cast<int>(std::floor(VisibleTime / period)) : 0;
    const int categoryIndex = CollectionExtensions::GetByMod(active, turn);
    const Ref<SpecialPackOfferProvider> pack = packs.GetCategoryPack(categoryIndex);
    if (!pack) {
        return;
    }
    Icon->SetSprite(pack->GetMainIcon());
    ValueText->SetText(pack->GetDiscountText());
    RemainTime->SetText(
        ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(packs.GetCategoryRemainTime(categoryIndex)));
}

void SpecialPackButtonUI::ShowUI() {
    UI::OpenSpecialPacks(-1);
}

}
