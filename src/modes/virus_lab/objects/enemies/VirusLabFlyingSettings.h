#pragma once

namespace game {

/// How the flyers of the lab move around the hero.
struct VirusLabFlyingSettings {
    float FlyRadius = 20.0f;  ///< Targets are picked within this distance of the hero.
    float FlySpeed = 2.0f;
    float EscapeSpeed = 3.0f;
    float EscapeTime = 1.5f;  ///< Seconds a flyer flees after a hit.
    float ReachDistance = 0.5f;
};

}
