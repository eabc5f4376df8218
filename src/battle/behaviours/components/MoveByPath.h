#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "core/interfaces/IInitializable.h"
#include "core/interfaces/IUpdatable.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

namespace game {

class IValueGetter;

/// Walks along points that were placed in the level.
class MoveByPath final : public IUpdatable, public IInitializable, public INamedComponent {
public:
    /// Makes a MoveByPath.
    class Creator final : public IUnitComponentCreator {
    public:
        std::vector<Handle<Transform>> Points;  ///< Their positions are read once.
        bool Loop = true;
        float StopAtPointTime = 0.0f;        ///< Seconds.
        Ref<IValueGetter> Speed;             ///< Optional: replaces the unit's on the way.
        Ref<IValueGetter> SpeedMultiplayer;  ///< Optional: added to the unit's on the way.
        bool IsGoalPath = false;             ///< It reports to the battle's GoalPathProgress.

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    Handle<game::Unit> Unit;
    std::vector<Vector2> Points;   ///< Empty once the walk is over.
    std::vector<float> Distances;  ///< The length of the leg that leads to each point.
    float TotalDistance = 0.0f;
    int PointIndex = 0;
    bool Loop = true;
    float StopAtPointTime = 0.0f;
    float StopRemainTime = 0.0f;
    std::optional<float> Speed;     ///< The unit's own, to go back to.
    float SpeedMultiplayer = 0.0f;  ///< What was added to the unit's.
    bool IsGoalPath = false;
    bool IsGoalCompleted = false;

    std::string_view GetName() const override { return "MoveByPath"; }
    void Init() override;
    void Update(float time) override;

private:
    void AddToMultiplier(float amount);
    void TakeNextPoint();
    void Finish();
    float Progress(float distanceToPoint) const;
};

}
