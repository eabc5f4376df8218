#pragma once

#include "battle/behaviours/tasks/UnitTasks.h"

namespace game {

namespace Tasks::Actions {

/// The base of the tasks that write a point to the blackboard. Without a point they fail and write nothing.
class PointTask : public UnitActionTask {
public:
    TreeParameter<Vector2> OutPoint;

protected:
    virtual std::optional<Vector2> FindPoint() const = 0;

private:
    void OnExecute() final;
};

/// Where the unit is.
class GetCurrentPosition final : public PointTask {
public:
    std::string NodeText() const override;

private:
    std::optional<Vector2> FindPoint() const override;
};

/// Where the hero is.
class GetHeroPosition final : public PointTask {
public:
    std::string NodeText() const override;

private:
    std::optional<Vector2> FindPoint() const override;
};

/// Where the unit's target is.
class GetTargetPosition final : public PointTask {
public:
    std::string NodeText() const override;

private:
    std::optional<Vector2> FindPoint() const override;
};

/// A random point of a ring around an origin, on the side away from the unit.
class AbstractGetRandomPointAroundPoint : public PointTask {
public:
    TreeParameter<float> MinRadius;
    TreeParameter<float> MaxRadius;
    TreeParameter<bool> SkipPointNotInsideArea;

protected:
    virtual std::optional<Vector2> Origin() const = 0;

private:
    std::optional<Vector2> FindPoint() const final;
};

/// A random point beyond the hero.
class GetRandomPointAroundHero final : public AbstractGetRandomPointAroundPoint {
public:
    std::string NodeText() const override;

private:
    std::optional<Vector2> Origin() const override;
};

/// A random point beyond a given one.
class GetRandomPointAroundPoint final : public AbstractGetRandomPointAroundPoint {
public:
    TreeParameter<Vector2> InPoint;

    std::string NodeText() const override;

private:
    std::optional<Vector2> Origin() const override { return Get(InPoint); }
};

/// A random point beyond the unit's target.
class GetRandomPointAroundTarget final : public AbstractGetRandomPointAroundPoint {
public:
    std::string NodeText() const override;

private:
    std::optional<Vector2> Origin() const override;
};

/// Writes the unit's direction to the hero to the blackboard.
class GetDirectionToHero final : public UnitActionTask {
public:
    TreeParameter<Vector2> SaveTo;

    std::string NodeText() const override;

private:
    void OnExecute() override;
};

/// Writes the unit's distance to the hero to the blackboard.
class GetDistanceToHero final : public UnitActionTask {
public:
    TreeParameter<float> SaveTo;

    std::string NodeText() const override;

private:
    void OnExecute() override;
};

}

}
