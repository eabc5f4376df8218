#pragma once

#include "battle/behaviours/executors/IExecutor.h"

namespace engine {
class Transform;
}

namespace game {

namespace UnitSelectors {
class IUnitSelector;
}

/// Runs its executor at another position. That run has no statistics name.
class OverrideExecutorPosition final : public ExecutorBase {
public:
    using IPositionSelector = game::IPositionSelector;

    /// Where the arena would spawn an enemy.
    class RandomInSpawnArea final : public IPositionSelector {
    public:
        bool AwayFromFriendlyUnits = true;
        bool VisibleInScreen = false;

        Vector2 Get(IExecutorContext& context) override;
    };

    /// At the first selected unit. Without one, it logs that and gives the origin.
    class Unit final : public IPositionSelector {
    public:
        Ref<UnitSelectors::IUnitSelector> Selector;

        Vector2 Get(IExecutorContext& context) override;
    };

    /// Exactly Radius away from the position of the run.
    class RandomPointOnCircle final : public IPositionSelector {
    public:
        float Radius = 0.0f;

        Vector2 Get(IExecutorContext& context) override;
    };

    /// At most Radius away from the position of the run.
    class RandomPointInRadius final : public IPositionSelector {
    public:
        float Radius = 0.0f;

        Vector2 Get(IExecutorContext& context) override;
    };

    /// Exactly Radius away from the hero.
    class RandomPointOnCircleAroundHero final : public IPositionSelector {
    public:
        float Radius = 0.0f;

        Vector2 Get(IExecutorContext& context) override;
    };

    /// In a ring around the hero.
    class RandomPointInRadiusAroundHero final : public IPositionSelector {
    public:
        float Radius = 0.0f;
        float MinRadius = 0.0f;
        bool SkipPointNotInsideArea = false;  ///< Draws again while it is outside the arena, but not for ever.

        Vector2 Get(IExecutorContext& context) override;
    };

    /// At a fixed offset from the hero.
    class PointNearHero final : public IPositionSelector {
    public:
        Vector2 Offset;

        Vector2 Get(IExecutorContext& context) override;
    };

    /// A fixed point of the world. In content: [1, 2].
    class Point final : public IPositionSelector {
    public:
        Vector2 Position;

        Vector2 Get(IExecutorContext& context) override;
    };

    /// At an object of the level.
    class ScenePoint final : public IPositionSelector {
    public:
        Handle<engine::Transform> Transform;

        Vector2 Get(IExecutorContext& context) override;
    };

    Ref<IPositionSelector> Position;
    Ref<IExecutor> Executor;

    Routine Activate(Ref<IExecutorContext> context) override;
};

}
