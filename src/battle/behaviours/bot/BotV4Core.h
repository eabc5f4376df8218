#pragma once

#include "battle/behaviours/bot/BotV4Diag.h"
#include "battle/behaviours/bot/BotV4Path.h"
#include "battle/behaviours/bot/BotV4Reactor.h"
#include "battle/behaviours/bot/IBotV4Goal.h"
#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "core/interfaces/IUpdatable.h"

namespace game {

class Battle;
class MoveByNavPath;
class NavInfo;
class Unit;

/// Plays the hero in place of the player. Twice a second, and at once when a hit is coming, it asks its goals from the
/// top down and hands the first acceptable route to the hero's mover. The weapons fire on their own.
class BotV4Core final : public IUpdatable, public INamedComponent {
public:
    static constexpr std::string_view ComponentName = "BotV4Core";

    BotV4Diag Diag;
    bool ManualControl = false;  ///< It still plans, but gives the mover nothing.

    /// Switches the player's input off for good. Does nothing to a hero that has a bot already.
    static void Attach(Unit& hero);
    /// From the most urgent down.
    static std::vector<Ref<IBotV4Goal>> BuildGoals();

    BotV4Core(Unit& hero, std::vector<Ref<IBotV4Goal>> goals);
    /// Without a hero or a mover: only for RunLadder.
    BotV4Core(Ref<BotV4Context> context, std::vector<Ref<IBotV4Goal>> goals);

    std::string_view GetName() const override { return ComponentName; }
    void Update(float time) override;
    /// A goal whose route passes too near to danger gives way to those below; when all do, the safest is taken.
    BotV4Outcome RunLadder();

    /// The rule of the last run of the ladder; empty when no goal applied.
    const std::string& Decision() const { return _decision; }
    /// How many goals of that run applied but had no route.
    int Unreachable() const { return _unreachable; }
    BotV4Context& DebugCtx() const { return *_ctx; }

private:
    /// A plan that was rejected as too dangerous.
    struct Rescue {
        BotV4Request Request;
        int MinSteps = 0;
        bool WasCommitted = false;  ///< Its rule owns the route being driven.

        bool IsSaferThan(const Rescue& other) const;
    };

    void TryInit();
    void Repick();
    void RefreshWorld(Battle& battle);
    void RefreshHero(const Battle& battle);
    void RefreshGrid(const Battle& battle);
    void RefreshThreat(const Battle& battle);
    bool TryRoute(std::string_view rule, std::optional<Rescue>& safest);
    bool TryRescue(const Rescue& rescue);
    void TakePlan(std::string_view rule);
    void StartAfresh();

    Handle<Unit> _unit;
    std::vector<Ref<IBotV4Goal>> _goals;
    Ref<BotV4Context> _ctx;
    BotV4Reactor _reactor;
    Handle<NavInfo> _navInfo;
    Handle<MoveByNavPath> _mover;
    float _cooldown = 0.0f;  ///< Seconds until the next scheduled plan.
    bool _ready = false;
    std::string _decision;
    int _unreachable = 0;
};

}
