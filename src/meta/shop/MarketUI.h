#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {
class Image;
}

namespace game {

class Button;
class IMarketProvider;
class MarketProductsListUI;
class ModalWindow;
class Text;

/// One market: its title and art, the currency counter, the period timer, the early redraw and the products. When
/// the period runs out while it is open, the next period's products are drawn and shown.
class MarketUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> ModalWindow;
    std::vector<Handle<Button>> CloseButtons;
    Handle<Text> Title;
    Handle<engine::Image> Splash;
    Handle<SceneObject> CounterContainer;
    Handle<engine::Image> CounterIcon;
    Handle<Text> CounterText;
    Handle<Button> CounterButton;
    Handle<SceneObject> TimerContainer;
    Handle<Text> TimerText;
    Handle<SceneObject> RefreshContainer;
    Handle<Button> RefreshButton;
    Handle<engine::Image> RefreshPriceIcon;
    Handle<Text> RefreshPriceText;
    Handle<MarketProductsListUI> ProductsListUI;
    Ref<IMarketProvider> Market;

    void SetTo(Ref<IMarketProvider> market);
    void UpdateCounter();
    void OnCounterButton();
    void OnRefreshButton();
    void RefreshTimer();

private:
    bool _settingUp = false;

    void WhenCreated() override;
    void WhenDestroyed() override;
    void ResetUI();
    void ShowRefresh();
    bool RefreshShown() const;
};

}
