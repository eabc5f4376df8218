#pragma once

#include "meta/menu/RefreshableUI.h"

#include <cstdint>

namespace game {

class FrontierComponent;
class Text;

/// A balance of one frontier coin as a number; it follows its part's change event and every closed popup. The kinds
/// below name the balance.
class FrontierCoinDisplay : public RefreshableUI {
public:
    Handle<Text> ValueText;

    void Refresh() override;

protected:
    virtual std::int32_t Balance(FrontierComponent& frontier) const = 0;
    virtual void Subscribe(FrontierComponent& frontier) = 0;
    virtual void Unsubscribe(FrontierComponent& frontier) = 0;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

/// The shop coins.
class FrontierShopCoinDisplay final : public FrontierCoinDisplay {
protected:
    std::int32_t Balance(FrontierComponent& frontier) const override;
    void Subscribe(FrontierComponent& frontier) override;
    void Unsubscribe(FrontierComponent& frontier) override;
};

/// The gold coins.
class FrontierShopGoldCoinDisplay final : public FrontierCoinDisplay {
protected:
    std::int32_t Balance(FrontierComponent& frontier) const override;
    void Subscribe(FrontierComponent& frontier) override;
    void Unsubscribe(FrontierComponent& frontier) override;
};

/// The upgrade coins.
class FrontierUpgradeCoinDisplay final : public FrontierCoinDisplay {
protected:
    std::int32_t Balance(FrontierComponent& frontier) const override;
    void Subscribe(FrontierComponent& frontier) override;
    void Unsubscribe(FrontierComponent& frontier) override;
};

}
