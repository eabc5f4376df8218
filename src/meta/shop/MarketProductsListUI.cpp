/*
 * Spreads products over a list of views that grows but never shrinks in SetTo: existing views are
 * used first, and surplus ones are switched off, not destroyed. WhenCreated must run before SetTo,
 * and the container needs at least one view to clone.
 */
#include "meta/shop/MarketProductsListUI.h"

#include "engine/reflect/Describe.h"
#include "meta/shop/IMarketProduct.h"
#include "meta/shop/MarketProductUI.h"

namespace game {

DESCRIBE(MarketProductsListUI, Component) {
    FIELD(ProductsContainer);
}

void MarketProductsListUI::WhenCreated() {
    // Inactive views are included, so those switched off in the scene are reused too.
    ProductUIs = ProductsContainer->GetComponentsInChildren<MarketProductUI>(Inactive::Include);
    for (const Handle<MarketProductUI>& view : ProductUIs) {
        view->GetSceneObject().SetActive(false);
    }
}

void MarketProductsListUI::SetTo(const std::vector<Ref<IMarketProduct>>& products,
                                 const std::function<void()>& boughtAction) {
    for (size_t index = 0; index < products.size(); ++index) {
        // With 2 views and 5 products, indices 2, 3 and 4 each add one clone.
        while (ProductUIs.size() <= index) {
            const Handle<MarketProductUI> copy = Instantiate(ProductUIs.front(), ProductsContainer);
            copy->GetSceneObject().SetActive(false);
            ProductUIs.push_back(copy);
        }
        ProductUIs[index]->GetSceneObject().SetActive(true);
        ProductUIs[index]->SetTo(products[index], boughtAction);
    }
    for (size_t index = products.size(); index < ProductUIs.size(); ++index) {
        ProductUIs[index]->GetSceneObject().SetActive(false);
    }
}

}
