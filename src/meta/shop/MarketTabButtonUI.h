#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace game {

class Button;
class IMarketProvider;
class Text;

/// A tab of the markets popup: the market's tab title, marked while selected and locked while the market is.
class MarketTabButtonUI final : public Component {
public:
    Handle<game::Button> Button;
    Handle<Text> Title;
    Handle<SceneObject> Selected;
    Handle<SceneObject> Locked;
    Ref<IMarketProvider> Market;
    std::function<void()> OnButtonAction;

    void SetTo(Ref<IMarketProvider> market, std::function<void()> action);
    void SetSelected(bool selected);
    void OnClick();

private:
    void WhenCreated() override;
};

}
