#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <cstdint>

namespace engine {
class Sprite;
}

namespace game {

using engine::Sprite;
class ResourceFlyEffectConfig;

/// A profile component that keeps an event currency of its own: what the currency's reward shows and where it credits
/// the amount. The reward reaches the component through its profile slot, so that a mode's coins need nothing of the
/// mode's headers.
class IEventCoinsHolder : public virtual Object {
public:
    /// The pictures of the component's configuration; none without one.
    virtual Ref<Sprite> CoinsIcon() const = 0;
    virtual Ref<Sprite> CoinsBack() const = 0;
    virtual Ref<ResourceFlyEffectConfig> CoinsFlyEffect() const = 0;
    virtual void AddCoins(std::int32_t amount) = 0;
};

/// The pictures of IEventCoinsHolder from the CoinsIcon, CoinsBack and CoinsFlyEffect of the component's own
/// configuration, for a component whose configuration names its coins so: `class MazeComponent : ...,
/// public EventCoinsOfConfig<MazeComponent>`. The component still credits the coins itself (AddCoins).
template <class TComponent>
class EventCoinsOfConfig : public IEventCoinsHolder {
public:
    Ref<Sprite> CoinsIcon() const override {
        const auto& config = Component().Config();
        return config ? config->CoinsIcon : nullptr;
    }
    Ref<Sprite> CoinsBack() const override {
        const auto& config = Component().Config();
        return config ? config->CoinsBack : nullptr;
    }
    Ref<ResourceFlyEffectConfig> CoinsFlyEffect() const override {
        const auto& config = Component().Config();
        return config ? config->CoinsFlyEffect : nullptr;
    }

private:
    const TComponent& Component() const { return static_cast<const TComponent&>(*this); }
};

}
