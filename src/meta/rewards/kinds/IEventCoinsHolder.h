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

}
