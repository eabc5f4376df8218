/*
 * Behaviour tree actions that plan paths on the arena's navigation map, walk them and pick points
 * on it. Tasks that need a component of the unit look it up in OnInit, where a returned text is an
 * error and an empty one means success; execution then uses the kept handle without testing it
 * again. Calculated paths start at the unit's LastPointInArea. The tasks based on FollowPathTask
 * hand a path to the mover and wait until it has none left, while the point tasks supply only
 * FindPoint and leave the writing to PointTask.
 */
#include "battle/behaviours/tasks/NavigationTasks.h"

#include "battle/behaviours/components/Navigation.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/NavigationMap.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(Tasks::Actions::CalculateNavPath, ActionTask) {
    FIELD(ToPoint);
    FIELD(OutPath);
}

DESCRIBE(Tasks::Actions::FollowPathTask, ActionTask) {
    FIELD(NoWait);
}

DESCRIBE(Tasks::Actions::MoveToNavPoint, Tasks::Actions::FollowPathTask) {
    FIELD(Point);
}

DESCRIBE(Tasks::Actions::MoveWithNavPath, Tasks::Actions::FollowPathTask) {
    FIELD(Path);
}

DESCRIBE(Tasks::Actions::StopNavPath, ActionTask) {}

DESCRIBE(Tasks::Actions::EnableNavDistanceMap, ActionTask) {
    FIELD(AttentionDistance);
}

DESCRIBE(Tasks::Actions::GetHeroNavPosition, Tasks::Actions::PointTask) {}

DESCRIBE(Tasks::Actions::GetRandomPositionInNavArea, Tasks::Actions::PointTask) {
    FIELD(MinDistance);
    FIELD(MaxDistance);
}

namespace Tasks::Actions {
namespace {

// Stands for a limit that is not bound to the blackboard. No real distance is negative, so the two
// can't be confused.
constexpr float NoLimit = -1.0f;

/// Finds the unit's component for the task, or gives the error.
template <class T>
std::string FindComponent(Handle<T>& component, const Unit& unit, const TreeTask& task) {
    component = unit.GetSingleComponent<T>();
    return component ? ""
                     : Format("{0} {1} component not found", TypeInfo::Of(task).ShortName(), TypeOf<T>().ShortName());
}

/// Empty when there is no way.
std::vector<Vector2> PathTo(Vector2 point, const NavInfo& from) {
    std::vector<Vector2> path;
    // The way starts at the last walkable point, not at the unit's current position, which may lie
    // off the walkable ground.
    Battle::Active->Arena->Landscape->NavigationMap->CalculatePath(from.LastPointInArea, point, path, true);
    return path;
}

}

std::string CalculateNavPath::NodeText() const {
    return Format("Calculate nav path to {0} to {1}", ToPoint.ToString(), OutPath.ToString());
}

std::string CalculateNavPath::OnInit() {
    const std::string error = FindComponent(_navInfo, Unit(), *this);
    // The first error wins: the mover is looked up only once the NavInfo is there.
    return error.empty() ? FindComponent(_mover, Unit(), *this) : error;
}

void CalculateNavPath::OnExecute() {
    const std::vector<Vector2> path = PathTo(Get(ToPoint), *_navInfo);
    // Without a way OutPath keeps what it held before, so a later task should go by this task's
    // failure and not by the variable.
    if (!path.empty()) {
        Set(OutPath, path);
    }
    EndAction(!path.empty());
}

std::string FollowPathTask::OnInit() {
    return FindComponent(_mover, Unit(), *this);
}

void FollowPathTask::OnExecute() {
    _mover->SetPath(FindPath());
    // Checked at once, so an empty path or NoWait ends the task in the same call instead of one
    // update later.
    OnUpdate();
}

void FollowPathTask::OnUpdate() {
    // NoWait is read in every update, so a bound variable that turns true ends the wait halfway.
    // Ending here does not drop the path; StopNavPath is the task for that.
    if (!_mover->HasPath() || Get(NoWait)) {
        EndAction(true);
    }
}

std::string MoveToNavPoint::NodeText() const {
    return Format("Move to nav point {0}", Point.ToString());
}

std::string MoveToNavPoint::OnInit() {
    const std::string error = FindComponent(_navInfo, Unit(), *this);
    // The base must run too, or its _mover would stay unset and OnExecute would have nothing to
    // give the path to.
    return error.empty() ? FollowPathTask::OnInit() : error;
}

// When there is no way the path is empty, which the base takes as already walked: the task
// succeeds, where CalculateNavPath would fail.
std::vector<Vector2> MoveToNavPoint::FindPath() const {
    return PathTo(Get(Point), *_navInfo);
}

std::string MoveWithNavPath::NodeText() const {
    return Format("Move with path {0}", Path.ToString());
}

std::string StopNavPath::OnInit() {
    return FindComponent(_mover, Unit(), *this);
}

void StopNavPath::OnExecute() {
    _mover->ResetPath();
    EndAction(true);
}

std::string EnableNavDistanceMap::NodeText() const {
    return Format("Enable navigation distance map {0}", AttentionDistance.ToString());
}

std::string EnableNavDistanceMap::OnInit() {
    return FindComponent(_distanceMap, Unit(), *this);
}

void EnableNavDistanceMap::OnExecute() {
    _distanceMap->Enable(Get(AttentionDistance));
    EndAction(true);
}

std::string GetHeroNavPosition::NodeText() const {
    return Format("Get hero nav position to {0}", OutPoint.ToString());
}

std::optional<Vector2> GetHeroNavPosition::FindPoint() const {
    // The hero is looked up in every run and not in OnInit, so a missing NavInfo fails that run
    // and is no init error.
    const NavInfo* navInfo = Battle::Active->Hero->GetSingleComponent<NavInfo>();
    return navInfo ? std::optional(navInfo->LastPointInArea) : std::nullopt;
}

std::string GetRandomPositionInNavArea::NodeText() const {
    return Format("Get random position in nav area to {0}", OutPoint.ToString());
}

std::string GetRandomPositionInNavArea::OnInit() {
    return FindComponent(_distanceMap, Unit(), *this);
}

std::optional<Vector2> GetRandomPositionInNavArea::FindPoint() const {
    // A constant typed into a limit is ignored. With MinDistance bound to a variable holding 3 and
    // MaxDistance left unbound, the call gets 3 and -1.
    return _distanceMap->GetRandomPointInSameZone(MinDistance.IsBound() ? Get(MinDistance) : NoLimit,
                                                  MaxDistance.IsBound() ? Get(MaxDistance) : NoLimit);
}

}

}
