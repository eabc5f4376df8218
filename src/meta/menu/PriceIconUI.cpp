/*
 * Fills price icons with a picture, a background and an amount, from either of two kinds of price.
 * The list copies one template icon for each price and fills the copy through the icon's own Init.
 * It keeps the copies in Icons, so that its next Init can remove them before making new ones.
 */
#include "meta/menu/PriceIconUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/PriceColorExtension.h"

namespace game {

DESCRIBE(PriceIconUI, Component) {
    FIELD(Icon).Optional();
    FIELD(Back).Optional();
    FIELD(Part).Optional();
    FIELD(Amount);
    FIELD(UsePlayerAmount);
}

DESCRIBE(PriceIconListUI, Component) {
    FIELD(PriceIconRef);
    FIELD(NoPricesPanel).Optional();
}

void PriceIconUI::Init(const IPrice& price) {
    if (Icon) {
        Icon->SetSprite(price.Icon());
        Icon->SetActive(price.Icon() != nullptr);
    }
    if (Back) {
        Back->SetSprite(price.IconBack());
        if (!price.IconBack()) {
            Back->SetEnabled(false);
        }
    }
    // The cast gives null for a price that knows no player amount; such a price shows its plain
    // amount even with UsePlayerAmount set.
    const auto* withPlayerAmount = dynamic_cast<const IPriceWithPlayerAmount*>(&price);
    if (UsePlayerAmount && withPlayerAmount) {
        // Only the owned part is coloured: 3 owned of 5 needed reads 3/5 with the colour on the 3.
        const std::string owned =
            PriceColorExtension::PriceWithColor(withPlayerAmount->PlayerAmountString(), price.CanBuy());
        Amount->SetText(owned + "/" + price.AmountUI());
    } else {
        Amount->SetText(price.AmountUI());
    }
    Amount->SetActive(true);
    if (Part) {
        // Only -1 hides the mark; 0 required parts still shows it.
        Part->SetActive(price.RequiredParts() != -1);
    }
}

void PriceIconUI::Init(const IShopItemPrice& price) {
    if (Icon) {
        Icon->SetSprite(price.Icon());
        Icon->SetActive(price.Icon() != nullptr);
    }
    Amount->SetText(price.AmountText());
    if (Back) {
        Back->SetActive(false);
    }
}

void PriceIconListUI::Init(const std::vector<Ref<IPrice>>* prices) {
    // Icons holds copies only, so the template survives for the next call.
    for (const Handle<PriceIconUI>& icon : Icons) {
        Destroy(&icon->GetSceneObject());
    }
    Icons.clear();
    if (!prices) {
        PriceIconRef->SetActive(false);
        if (NoPricesPanel) {
            NoPricesPanel->SetActive(true);
        }
        return;
    }
    if (NoPricesPanel) {
        NoPricesPanel->SetActive(false);
    }
    // The template is on while it is copied, so that the copies start visible, and goes off after
    // the loop so that it does not stand among them as an extra price.
    PriceIconRef->SetActive(true);
    for (const Ref<IPrice>& price : *prices) {
        const Handle<PriceIconUI> icon = Instantiate(PriceIconRef, PriceIconRef->GetTransform().Parent());
        icon->Init(*price);
        Icons.push_back(icon);
    }
    PriceIconRef->SetActive(false);
}

}
