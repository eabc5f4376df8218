#pragma once

#include "engine/scene/Component.h"
#include "meta/events/roulette_shooting/RouletteShootingConfig.h"

#include <cstdint>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class ItemIconUI;
class RouletteShootingHitUI;

/// One sector of the target: its reward on a back tinted with the sector's colour, and the marks of the shots that
/// hit it since the last reset.
class RouletteShootingRewardUI final : public Component {
public:
    Handle<ItemIconUI> ItemIcon;
    Handle<engine::Image> RarityBack;
    Handle<SceneObject> Hits;
    std::vector<Handle<RouletteShootingHitUI>> HitUis;
    std::vector<std::int32_t> AvailableHitIndexes;

    void SetTo(const RouletteShootingConfig::ShootingSectorData& sector);
    /// Every mark hidden and available again.
    void ResetHits();
    /// Uses up a random available mark with its effect; nothing once all are used.
    void ActivateRandomHit(float markDelay);
    void ActivateRandomHitWithoutFx();

private:
    void WhenCreated() override;
    /// An available mark taken at random, or none.
    Handle<RouletteShootingHitUI> TakeRandomHit();
};

}
