/*
 * Fills one tab of the special-packs popup from the profile and reports clicks on it. The popup
 * calls SetTo with a category and a callback, and the button later hands that category's index
 * back through the callback. Marking the tab as selected is left to the popup, which knows about
 * the other tabs.
 */
#include "meta/special_packs/SpecialPacksTabUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/special_packs/SpecialPacksComponent.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(SpecialPacksTabUI, Component) {
    FIELD(SelectButton);
    FIELD(Back);
    FIELD(NameBack);
    FIELD(Icon);
    FIELD(Title);
    FIELD(Selected);
    FIELD(Notificator);
}

void SpecialPacksTabUI::WhenCreated() {
    // Added once at creation, while SetTo may run many times on a reused tab. OnSelect reads the
    // index and callback at click time, so a click always reports the latest category.
    SelectButton->onClick().Add(this, &SpecialPacksTabUI::OnSelect);
}

void SpecialPacksTabUI::OnSelect() {
    if (OnSelectAction) {
        OnSelectAction(CategoryIndex);
    }
}

void SpecialPacksTabUI::SetTo(int categoryIndex, std::function<void(int)> onSelectAction) {
    CategoryIndex = categoryIndex;
    OnSelectAction = std::move(onSelectAction);
    SpecialPacksComponent& packs = Profile().SpecialPacks();
    const SpecialPacksConfig::CategoryData* category = packs.Config()->GetCategory(categoryIndex);
    const Ref<SpecialPackOfferProvider> pack = packs.GetCategoryPack(categoryIndex);
    // By now the index and callback are already replaced, but the pictures and texts keep their
    // earlier values when the category is unknown or runs no pack.
    if (!category || !pack) {
        return;
    }
    if (const Ref<Sprite> back = category->PickBack(packs.GetCategoryEndTimestamp(categoryIndex))) {
        Back->SetSprite(back);
    }
    NameBack->SetColor(category->NameColor);
    Icon->SetSprite(pack->GetMainIcon());
    Title->SetText(pack->GetCaption());
    Notificator->SetActive(packs.CanCollectDailyReward(categoryIndex));
}

void SpecialPacksTabUI::SetSelected(bool selected) {
    Selected->SetActive(selected);
}

}
