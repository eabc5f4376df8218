#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

namespace game {

/// The timing of paying coins into a build point: the fill before a payment and the flight of the coins.
class TurrholdSpendConfig final : public virtual Object {
public:
    float FillDuration = 1.5f;         ///< Seconds the hero waits in the zone before the coins fly.
    float DrainDuration = 0.5f;        ///< Seconds; kept for the designers, nothing reads it.
    float CoinFlyInterval = 0.05f;     ///< Seconds between two flying coins.
    bool FlyFromPanel = false;         ///< The coins start at the coin panel instead of the hero.
    Vector2 HeroFlyOffset;             ///< World units from the hero where the coins start.
    float CoinFadeOutDuration = 0.3f;  ///< Seconds.
};

}
