#pragma once

#include "meta/menu/RefreshableUI.h"

#include <cstdint>

namespace engine {

class Label;

}

namespace game {

class Button;
class MetaResourceConfig;

/// The player's gems in the top bar, in full; its button leads to where more can be had.
class GemsDisplay final : public RefreshableUI {
public:
    Handle<game::Button> BuyButton;  ///< Optional.
    Handle<Label> ValueField;

    void Refresh() override;
    void OnBuyButtonClick();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

/// The player's gold in the top bar, in the short form; its button leads to where more can be had.
class GoldDisplay final : public RefreshableUI {
public:
    Handle<game::Button> BuyButton;  ///< Optional.
    Handle<Label> ValueField;

    void Refresh() override;
    void OnBuyButtonClick();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

/// The player's count of one meta resource.
class MetaResourceDisplay final : public RefreshableUI {
public:
    Ref<MetaResourceConfig> Config;
    Handle<Label> ValueField;

    void Refresh() override;
    void OnResourceChanged(const std::string& resourceId);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// The player's web-shop coins, shown only while there are some and, with a condition, only where it allows;
/// its button opens the web shop when the purchases configuration names one.
class XCoinDisplay final : public RefreshableUI {
public:
    /// Where the coins may show.
    class IShowCondition : public virtual Object {
    public:
        virtual bool Show() const = 0;
    };

    /// While the shop is the tab chosen last.
    class MainMenuShopActivated final : public IShowCondition {
    public:
        int ShopIndex = 0;

        bool Show() const override;
    };

    /// As set.
    class Bool final : public IShowCondition {
    public:
        bool CanShow = true;

        bool Show() const override { return CanShow; }
    };

    Handle<SceneObject> Container;
    Handle<Label> ValueField;
    Ref<IShowCondition> CanShow;  ///< Optional: none shows the coins wherever there are some.

    void Refresh() override;
    void OnXCoinChanged(int32_t amount, int32_t delta);
    void OnBuyButtonClick();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    void WhenCreated() override;
};

}
