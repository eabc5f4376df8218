/*
 * Fills a tooltip from the icon data that rewards and prices have in common. Both Init overloads
 * pass their argument on to Show as IIconUIData, so the two kinds are displayed in the same way.
 */
#include "meta/campaign/views/ItemTooltipUI.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/views/ItemRarityUI.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ItemTooltipUI, Component) {
    FIELD(Icon);
    FIELD(Caption);
    FIELD(Description);
    FIELD(RarityUI).Optional();
    METHOD(OnClose);
}

void ItemTooltipUI::Init(const Ref<IReward>& reward) {
    Show(reward);
}

void ItemTooltipUI::Init(const Ref<IPrice>& price) {
    Show(price);
}

void ItemTooltipUI::OnClose() {
    Destroy(Handle<SceneItem>(&GetSceneObject()));
}

void ItemTooltipUI::Show(const Ref<IIconUIData>& item) {
    // A null item leaves the widgets with the content they had.
    if (!item) {
        return;
    }
    Caption->SetText(item->CaptionUI());
    Description->SetText(item->DescriptionUI());
    Icon->Init(item);
    if (RarityUI) {
        RarityUI->Init(item->RarityUI());
    }
}

}
