#pragma once

#include "engine/input/InputActionAsset.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The keys and the gamepad stick that move the hero. Each set has an asset of its own, disabled at first.
class HeroControls final : public virtual Object {
public:
    /// Receives the actions of the "Hero" map.
    class IHeroActions : public virtual Object {
    public:
        virtual void OnMove(const InputContext& context) = 0;
    };

    /// Addresses the "Hero" map.
    class HeroActions {
    public:
        explicit HeroActions(HeroControls& controls) : _controls(controls) {}

        InputAction& Move() const { return *_controls->_heroMove; }
        InputActionMap& Get() const { return *_controls->_hero; }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool IsEnabled() const { return Get().IsEnabled(); }

        /// Ignores none, and a receiver that it has already.
        void AddCallbacks(Handle<IHeroActions> receiver) const;
        void RemoveCallbacks(Handle<IHeroActions> receiver) const;
        /// Makes it the only receiver.
        void SetCallbacks(Handle<IHeroActions> receiver) const;
        /// Stops its calls, but leaves it among the receivers.
        void UnregisterCallbacks(Handle<IHeroActions> receiver) const;

    private:
        Handle<HeroControls> _controls;
    };

    HeroControls();

    InputActionAsset& Asset() const { return *_asset; }
    HeroActions Hero() { return HeroActions(*this); }
    void Dispose();

    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    bool Contains(const InputAction& action) const { return _asset->Contains(action); }
    Ref<InputAction> FindAction(std::string_view name) const { return _asset->FindAction(name); }
    int FindBinding(const InputBinding& mask) const { return _asset->FindBinding(mask); }
    std::vector<Ref<InputAction>> Actions() const { return _asset->Actions(); }
    std::vector<InputBinding> Bindings() const { return _asset->Bindings(); }
    const InputBinding& BindingMask() const { return _asset->BindingMask(); }
    void SetBindingMask(InputBinding mask) { _asset->SetBindingMask(std::move(mask)); }
    const std::vector<std::string>& Devices() const { return _asset->Devices(); }
    void SetDevices(std::vector<std::string> devices) { _asset->SetDevices(std::move(devices)); }
    const std::vector<std::string>& ControlSchemes() const { return _asset->ControlSchemes; }

private:
    Ref<InputActionAsset> _asset;
    Ref<InputActionMap> _hero;
    Ref<InputAction> _heroMove;
    std::vector<Handle<IHeroActions>> _heroActionsCallbackInterfaces;
};

}
