/*
 * Fills one link view of the chain offer from a config element and passes its button presses on to
 * the owning screen. Init runs again whenever the view is to show another link, so it sets each
 * visible state both ways rather than relying on the previous one. A null element hides the view.
 */
#include "meta/chain_offer/ChainOfferElementUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/menu/ReplaceSpriteInImage.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/IPrice.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ChainOfferElementUI, Component) {
    FIELD(Unlocked);
    FIELD(Locked);
    FIELD(Rewards);
    FIELD(Price);
    FIELD(BuyButton);
    FIELD(FreeButton);
    FIELD(FreeBadge).Optional();
    METHOD(OnCollect);
}

void ChainOfferElementUI::Init(const ChainOfferConfig::Element* element, bool locked, Callback collect) {
    if (!element) {
        Element.reset();
        GetSceneObject().SetActive(false);
        return;
    }
    Element = *element;
    GetSceneObject().SetActive(true);
    Collect = std::move(collect);
    Locked->SetActive(locked);
    Unlocked->SetActive(!locked);
    Rewards->Init(element->Rewards, true);
    // A link without a price counts as free, so exactly one of the two buttons is shown; the price
    // view is filled only when a price exists.
    const bool free = !element->Price || element->Price->IsFree();
    if (element->Price) {
        Price->Init(*element->Price);
    }
    BuyButton->SetInteractable(!locked);
    FreeButton->SetInteractable(!locked);
    BuyButton->GetSceneObject().SetActive(!free);
    FreeButton->GetSceneObject().SetActive(free);
    if (FreeBadge) {
        FreeBadge->SetActive(free && !locked);
    }
    // Runs after the reward list is filled, and includes inactive objects so that icons hidden at
    // the moment get their sprites too.
    for (const Handle<ReplaceSpriteInImage>& replacement :
         Rewards->GetComponentsInChildren<ReplaceSpriteInImage>(engine::Inactive::Include)) {
        replacement->Replace();
    }
}

void ChainOfferElementUI::OnCollect() {
    if (Collect) {
        Collect();
    }
}

}
