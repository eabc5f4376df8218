#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace game {

class IMarketProduct;
class MarketProductUI;

/// The products of a market: one view each, the first view cloned as often as needed.
class MarketProductsListUI final : public Component {
public:
    Handle<Transform> ProductsContainer;
    std::vector<Handle<MarketProductUI>> ProductUIs;

    void SetTo(const std::vector<Ref<IMarketProduct>>& products, const std::function<void()>& boughtAction);

private:
    void WhenCreated() override;
};

}
