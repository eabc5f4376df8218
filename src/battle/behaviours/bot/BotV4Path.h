#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"

namespace game {

class BotV4Danger;
class BotV4Grid;

/// The kind of plan that the bot follows.
enum class BotV4State { Idle, Seek, GoToSpawn, Collect, Flee, GoToObjective, Destroy };

/// A goal's wish for a route.
struct BotV4Request {
    std::string_view Rule;  ///< The name of the goal.
    BotV4State State = BotV4State::Idle;
    Vector2 Target;
    Vector2 Origin;  ///< Where the route starts: the hero, or the last walkable point that it stood on.
    Vector2 HeroPos;
    int SafeSteps = 0;  ///< The distance from danger that the route should keep; 0: no wish.
};

/// Turns requests into waypoints. It keeps to the route being driven while the same rule wants nearly the same target.
class BotV4Path final : public virtual Object {
public:
    struct Plan {
        bool Reached = false;
        bool Kept = false;  ///< The route is the held one.
        int MinSteps = 0;   ///< The nearest that it comes to danger.
    };

    static constexpr float KeepRadius = 3.0f;

    std::vector<Vector2> Fresh;  ///< Built by the last evaluation.
    std::vector<Vector2> Held;   ///< Being driven.
    Handle<BotV4Grid> Grid;
    Handle<BotV4Danger> Danger;
    BotV4State HeldState = BotV4State::Idle;
    Vector2 HeldTarget;
    BotV4State LastState = BotV4State::Idle;  ///< This and the next are those of Fresh.
    Vector2 LastTarget;
    bool Driving = false;  ///< The mover still has a route.
    Plan Last;
    std::string CommittedRule;  ///< The owner of Held.

    /// Whether a route of that kind ends on the very target.
    static bool IsExact(BotV4State state);

    void Bind(BotV4Grid& grid, BotV4Danger& danger);
    void BeginRepick(bool driving);
    Plan Evaluate(const BotV4Request& request);
    /// Holds the route of the last evaluation and copies it out. False, and nothing changes, when there was none.
    bool Commit(std::string_view rule, std::vector<Vector2>& destination);
    void Clear();
    /// The route of the last evaluation.
    const std::vector<Vector2>& Candidate() const { return Last.Kept ? Held : Fresh; }

private:
    bool IsKeepable(const BotV4Request& request) const;
    bool Build(const BotV4Request& request);
    bool SearchAvoiding(Vector2Int start, Vector2Int goal, int avoidSteps);
    void AdjustEnd(const BotV4Request& request);
};

}
