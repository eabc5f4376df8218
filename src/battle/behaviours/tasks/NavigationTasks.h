#pragma once

#include "battle/behaviours/tasks/PositionTasks.h"

namespace game {

class MoveByNavPath;
class NavDistanceMap;
class NavInfo;

namespace Tasks::Actions {

/// Writes the path to a point to the blackboard; fails when there is no way.
class CalculateNavPath final : public UnitActionTask {
public:
    TreeParameter<Vector2> ToPoint;
    TreeParameter<std::vector<Vector2>> OutPath;

    std::string NodeText() const override;

private:
    std::string OnInit() override;
    void OnExecute() override;

    Handle<NavInfo> _navInfo;
    Handle<MoveByNavPath> _mover;
};

/// The base of the tasks that hand the unit a path, and succeed once it is walked. An empty one is walked already.
class FollowPathTask : public UnitActionTask {
public:
    TreeParameter<bool> NoWait;

protected:
    std::string OnInit() override;
    virtual std::vector<Vector2> FindPath() const = 0;

private:
    void OnExecute() final;
    void OnUpdate() final;

    Handle<MoveByNavPath> _mover;
};

/// Walks around the walls to a point.
class MoveToNavPoint final : public FollowPathTask {
public:
    TreeParameter<Vector2> Point;

    std::string NodeText() const override;

private:
    std::string OnInit() override;
    std::vector<Vector2> FindPath() const override;

    Handle<NavInfo> _navInfo;
};

/// Walks a given path.
class MoveWithNavPath final : public FollowPathTask {
public:
    TreeParameter<std::vector<Vector2>> Path;

    std::string NodeText() const override;

private:
    std::vector<Vector2> FindPath() const override { return Get(Path); }
};

/// Drops the unit's path, which stops it.
class StopNavPath final : public UnitActionTask {
public:
    std::string NodeText() const override { return "Stop nav path"; }

private:
    std::string OnInit() override;
    void OnExecute() override;

    Handle<MoveByNavPath> _mover;
};

/// Switches the unit's distance map on. It is then recalculated in every step, so keep the distance short.
class EnableNavDistanceMap final : public UnitActionTask {
public:
    TreeParameter<float> AttentionDistance;

    std::string NodeText() const override;

private:
    std::string OnInit() override;
    void OnExecute() override;

    Handle<NavDistanceMap> _distanceMap;
};

/// Where the hero last stood on walkable ground. Fails for a hero without a NavInfo.
class GetHeroNavPosition final : public PointTask {
public:
    std::string NodeText() const override;

private:
    std::optional<Vector2> FindPoint() const override;
};

/// A random point that the unit can walk to. Its distance map must be enabled.
class GetRandomPositionInNavArea final : public PointTask {
public:
    TreeParameter<float> MinDistance;  ///< Each limit counts only when it is a variable of the blackboard.
    TreeParameter<float> MaxDistance;

    std::string NodeText() const override;

private:
    std::string OnInit() override;
    std::optional<Vector2> FindPoint() const override;

    Handle<NavDistanceMap> _distanceMap;
};

}

}
