/*
 * Finds a route for a goal's request, and decides whether the one being driven may stay. Bind must
 * have set the grid and the danger before Evaluate runs, and Commit accepts only the result of the
 * latest Evaluate, which BeginRepick and Clear wipe. New routes are built in Fresh, so a request
 * that is not committed leaves the held route's owner and target as they were.
 */
#include "battle/behaviours/bot/BotV4Path.h"

#include "battle/behaviours/bot/BotV4Danger.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE_ENUM(BotV4State, Idle, Seek, GoToSpawn, Collect, Flee, GoToObjective, Destroy);

namespace {

/// Drops the points before the one that is nearest to the hero.
void PruneToHero(std::vector<Vector2>& route, Vector2 heroPosition) {
    const auto sqrDistance = [heroPosition](Vector2 point) { return (point - heroPosition).SqrMagnitude(); };
    route.erase(route.begin(), std::ranges::min_element(route, {}, sqrDistance));
}

}

bool BotV4Path::IsExact(BotV4State state) {
    return state == BotV4State::GoToSpawn || state == BotV4State::Collect || state == BotV4State::GoToObjective;
}

void BotV4Path::Bind(BotV4Grid& grid, BotV4Danger& danger) {
    Grid = grid;
    Danger = danger;
}

void BotV4Path::BeginRepick(bool driving) {
    Last = {};
    Driving = driving;
}

BotV4Path::Plan BotV4Path::Evaluate(const BotV4Request& request) {
    if (IsKeepable(request)) {
        // Held is shortened in place, even if this plan is not committed afterwards.
        PruneToHero(Held, request.HeroPos);
        Last = {.Reached = true, .Kept = true, .MinSteps = Danger->MinStepsAlong(*Grid, Held)};
    } else if (Build(request)) {
        Last = {.Reached = true, .Kept = false, .MinSteps = Danger->MinStepsAlong(*Grid, Fresh)};
    } else {
        Last = {};
    }
    return Last;
}

bool BotV4Path::Commit(std::string_view rule, std::vector<Vector2>& destination) {
    if (!Last.Reached) {
        return false;
    }
    if (!Last.Kept) {
        Held = Fresh;
        HeldState = LastState;
        HeldTarget = LastTarget;
    }
    CommittedRule = rule;
    Driving = true;
    destination = Held;
    return true;
}

void BotV4Path::Clear() {
    Held.clear();
    CommittedRule.clear();
    Last = {};
}

bool BotV4Path::IsKeepable(const BotV4Request& request) const {
    if (Held.empty() || !Driving || request.Rule != CommittedRule || request.State != HeldState) {
        return false;
    }
    // HeldTarget stays the one the route was built for, so small moves add up: a target that
    // shifts by 1 each time, in one direction, forces a new route at the third shift, as 9 < 9
    // fails.
    return (request.Target - HeldTarget).SqrMagnitude() < KeepRadius * KeepRadius &&
           std::ranges::all_of(Held, [this](Vector2 point) { return Grid->IsReachable(Grid->ToTile(point)); });
}

/// First at the wanted distance from danger, then only off the threats themselves, and at last right through them.
bool BotV4Path::Build(const BotV4Request& request) {
    LastState = request.State;
    LastTarget = request.Target;
    const Vector2Int start = Grid->ToTile(request.Origin);
    const Vector2Int goal = Grid->ToTile(request.Target);
    // With SafeSteps of 1 the first search would only repeat the second, so it is skipped.
    const bool found = (request.SafeSteps > 1 && SearchAvoiding(start, goal, request.SafeSteps)) ||
                       SearchAvoiding(start, goal, 1) || Grid->TryPath(start, goal, Fresh);
    if (found) {
        PruneToHero(Fresh, request.HeroPos);
        AdjustEnd(request);
    }
    return found;
}

bool BotV4Path::SearchAvoiding(Vector2Int start, Vector2Int goal, int avoidSteps) {
    Danger->AvoidSteps = avoidSteps;
    const bool found = Grid->TryPath(start, goal, Fresh, Danger.Get());
    // Reset so that the margin does not outlive this search.
    Danger->AvoidSteps = 0;
    return found;
}

void BotV4Path::AdjustEnd(const BotV4Request& request) {
    if (IsExact(request.State)) {
        // The search ends on a tile centre, so the exact target is added unless the two nearly
        // coincide.
        if (!Fresh.back().IsNear(request.Target)) {
            Fresh.push_back(request.Target);
        }
        return;
    }
    // Two points are required, so that removing the goal tile cannot leave the route empty.
    const bool stopsShort = request.State != BotV4State::Flee && Fresh.size() >= 2;
    if (stopsShort && Grid->ToTile(Fresh.back()) == Grid->ToTile(request.Target)) {
        Fresh.pop_back();
    }
}

}
