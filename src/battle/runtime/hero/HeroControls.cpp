/*
 * Builds the input asset for moving the hero from embedded JSON, and manages who hears its Move
 * action. HeroActions is a light view that reaches back into its HeroControls, where the list of
 * receivers lives. That list guards against double registration, so AddCallbacks and
 * RemoveCallbacks change it together with the three Move events.
 */
#include "battle/runtime/hero/HeroControls.h"

#include "core/extensions/CollectionExtensions.h"

#include <utility>

namespace game {

namespace {

// The map and action names must match the strings looked up in the constructor. Each composite is
// followed by its own four parts, so the order of the bindings matters.
constexpr std::string_view AssetText = R"({
  "Name": "HeroControls",
  "Maps": [{
    "Name": "Hero",
    "Actions": [{ "Name": "Move", "Type": "Value", "InitialStateCheck": true }],
    "Bindings": [
      { "Action": "Move", "Path": "<Gamepad>/leftStick", "Processors": "NormalizeVector2" },
      { "Action": "Move", "Name": "2D Vector", "Path": "2DVector", "IsComposite": true },
      { "Action": "Move", "Name": "up", "Path": "<Keyboard>/w", "IsPartOfComposite": true },
      { "Action": "Move", "Name": "down", "Path": "<Keyboard>/s", "IsPartOfComposite": true },
      { "Action": "Move", "Name": "left", "Path": "<Keyboard>/a", "IsPartOfComposite": true },
      { "Action": "Move", "Name": "right", "Path": "<Keyboard>/d", "IsPartOfComposite": true },
      { "Action": "Move", "Name": "2D Vector", "Path": "2DVector", "IsComposite": true },
      { "Action": "Move", "Name": "up", "Path": "<Keyboard>/upArrow", "IsPartOfComposite": true },
      { "Action": "Move", "Name": "down", "Path": "<Keyboard>/downArrow", "IsPartOfComposite": true },
      { "Action": "Move", "Name": "left", "Path": "<Keyboard>/leftArrow", "IsPartOfComposite": true },
      { "Action": "Move", "Name": "right", "Path": "<Keyboard>/rightArrow", "IsPartOfComposite": true }
    ]
  }]
})";

}

// The initializers build on one another, which works because the header declares the members in
// this same order.
HeroControls::HeroControls()
    : _asset(InputActionAsset::FromJson(AssetText)),
      _hero(_asset->FindActionMap("Hero")),
      _heroMove(_hero->FindAction("Move")) {}

void HeroControls::Dispose() {
    _asset->Disable();
    _asset->DestroyAsset();
}

void HeroControls::HeroActions::AddCallbacks(Handle<IHeroActions> receiver) const {
    std::vector<Handle<IHeroActions>>& receivers = _controls->_heroActionsCallbackInterfaces;
    // A receiver added twice would get each OnMove call twice.
    if (!receiver || CollectionExtensions::Contains(receivers, receiver)) {
        return;
    }
    receivers.push_back(receiver);
    Move().Started.Add(receiver, &IHeroActions::OnMove);
    Move().Performed.Add(receiver, &IHeroActions::OnMove);
    Move().Canceled.Add(receiver, &IHeroActions::OnMove);
}

void HeroControls::HeroActions::RemoveCallbacks(Handle<IHeroActions> receiver) const {
    // Events are touched only if the receiver was listed.
    if (std::erase(_controls->_heroActionsCallbackInterfaces, receiver) > 0) {
        UnregisterCallbacks(receiver);
    }
}

void HeroControls::HeroActions::SetCallbacks(Handle<IHeroActions> receiver) const {
    // The list is emptied before AddCallbacks runs; otherwise a receiver that was already listed
    // would be skipped there and end up without calls. Passing none just removes all receivers.
    for (const Handle<IHeroActions>& earlier : std::exchange(_controls->_heroActionsCallbackInterfaces, {})) {
        UnregisterCallbacks(earlier);
    }
    AddCallbacks(receiver);
}

void HeroControls::HeroActions::UnregisterCallbacks(Handle<IHeroActions> receiver) const {
    Move().Started.Remove(receiver, &IHeroActions::OnMove);
    Move().Performed.Remove(receiver, &IHeroActions::OnMove);
    Move().Canceled.Remove(receiver, &IHeroActions::OnMove);
}

}
