/*
 * Draws one market tab and passes its tap to the owner. The tab does not mark itself when tapped;
 * the owner does that through SetSelected.
 */
#include "meta/shop/MarketTabButtonUI.h"

#include "engine/reflect/Describe.h"
#include "meta/shop/IMarketProvider.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MarketTabButtonUI, Component) {
    FIELD(Button);
    FIELD(Title);
    FIELD(Selected);
    FIELD(Locked);
}

void MarketTabButtonUI::WhenCreated() {
    Button->onClick().Clear();
    Button->onClick().Add(this, [tab = Handle<MarketTabButtonUI>(this)] { tab->OnClick(); });
}

void MarketTabButtonUI::SetTo(Ref<IMarketProvider> market, std::function<void()> action) {
    Market = std::move(market);
    OnButtonAction = std::move(action);
    const bool unlocked = Market->IsUnlocked();
    Button->SetInteractable(unlocked);
    Locked->SetActive(!unlocked);
    Title->SetText(Market->GetTabTitle());
    // Tabs come from a pool and may still carry the mark of an earlier use, so each starts
    // unselected and the owner marks one afterwards.
    SetSelected(false);
}

void MarketTabButtonUI::SetSelected(bool selected) {
    Selected->SetActive(selected);
}

void MarketTabButtonUI::OnClick() {
    if (OnButtonAction) {
        OnButtonAction();
    }
}

}
