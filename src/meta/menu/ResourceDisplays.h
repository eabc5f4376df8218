#pragma once

#include "meta/menu/RefreshableUI.h"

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

}
