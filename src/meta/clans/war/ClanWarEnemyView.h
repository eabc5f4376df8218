#pragma once

#include "engine/scene/Transform.h"

namespace game {

class EnemyConfig;
class UnitView;

/// An enemy as the clan-war map and popups show it: its unit view under a parent that is emptied first, scaled by
/// its view scale and shrunk by its class, so that bosses and elites fit beside the footmen.
class ClanWarEnemyView final {
public:
    static constexpr float BossScale = 0.3f;
    static constexpr float EliteScale = 0.5f;
    /// Seconds of animation that a shown enemy has already lived: past its rise out of the ground.
    static constexpr float RisenTime = 3.0f;

    /// None when the enemy has no view.
    static Handle<UnitView> Show(const EnemyConfig& enemy, const Handle<engine::Transform>& parent);
    /// The class factor times the enemy's view scale.
    static float ScaleOf(const EnemyConfig& enemy);
    static void Clear(const Handle<engine::Transform>& parent);
};

}
