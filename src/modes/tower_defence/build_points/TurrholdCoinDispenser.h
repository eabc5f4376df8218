#pragma once

#include "engine/reflect/TypeInfo.h"

#include <cstdint>

namespace engine {
class Transform;
}

namespace game {

class TurrholdBuildPointUI;
class TurrholdComponent;

/// The timed flight of the coins of one payment into a build point, one coin every Interval seconds.
class TurrholdCoinDispenser final : public virtual Object {
public:
    std::int32_t Total = 0;      ///< Coins of the running payment.
    std::int32_t Dispensed = 0;  ///< Coins flown so far.
    float Timer = 0.0f;          ///< Seconds.
    float Interval = 0.0f;       ///< Seconds between coins.
    Handle<TurrholdBuildPointUI> UI;
    Handle<TurrholdComponent> Component;
    Handle<engine::Transform> HeroTransform;

    bool IsActive() const { return Dispensed < Total; }

    void Initialize(Handle<TurrholdBuildPointUI> ui, Handle<TurrholdComponent> component);
    void Start(std::int32_t count, float interval, Handle<engine::Transform> heroTransform);
    void Reset();
    /// True exactly in the call in which the last coin flies. A long frame can fly several coins.
    bool Update(float deltaTime);
    void SpawnCoinFly();
    void FadeOut();
};

}
