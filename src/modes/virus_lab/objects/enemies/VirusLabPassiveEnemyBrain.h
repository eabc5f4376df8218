#pragma once

#include "modes/virus_lab/objects/enemies/VirusLabEnemyBrain.h"

namespace game {

/// Runs from the hero when hit: first straight away until it leaves its idle radius, then to a hiding point near its
/// spawn point.
class VirusLabPassiveEnemyBrain final : public VirusLabEnemyBrain {
public:
    Vector2 HidePoint;
    bool Hiding = false;

    using VirusLabEnemyBrain::VirusLabEnemyBrain;

    bool ShouldBeActive() override;
    void UpdateActive() override;
    void OnActivated() override;
};

}
