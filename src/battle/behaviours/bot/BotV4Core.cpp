/*
 * Steers the hero by running a list of goals as a ladder and handing the chosen route to the
 * mover. Update waits for the components, then replans when the cooldown runs out or the reactor
 * fires. Repick refreshes the context in a fixed order, hero, grid, threats, because each step
 * uses what the one before has written; RunLadder then leaves the route in PathBuffer. RunLadder
 * also runs on a core built from a context alone, so it must not use the unit and has to allow for
 * a missing mover.
 */
#include "battle/behaviours/bot/BotV4Core.h"

#include "battle/behaviours/bot/BotDamageStats.h"
#include "battle/behaviours/bot/BotStats.h"
#include "battle/behaviours/bot/BotV4Context.h"
#include "battle/behaviours/bot/BotV4FleeGoal.h"
#include "battle/behaviours/bot/BotV4Goals.h"
#include "battle/behaviours/bot/BotV4HoldGoal.h"
#include "battle/behaviours/bot/BotV4LootGoal.h"
#include "battle/behaviours/bot/BotV4SeekGoal.h"
#include "battle/behaviours/bot/BotV4Tune.h"
#include "battle/behaviours/components/Navigation.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroInputController.h"
#include "battle/runtime/hero/NavigationMap.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/weapons/Weapon.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"

namespace game {

DESCRIBE(BotV4Core) {}

void BotV4Core::Attach(Unit& hero) {
    // A second call for the same hero does nothing, so the parts below are not added twice.
    if (hero.GetComponent<IUpdatable>(ComponentName)) {
        return;
    }
    if (const Handle<HeroInputController> input = Scenes::FindComponent<HeroInputController>()) {
        input->InputEnabled = false;
    }
    hero.Add(New<NavInfo>(hero));
    hero.Add(New<MoveByNavPath>(hero));
    hero.Add(New<BotV4Core>(hero, BuildGoals()));
}

std::vector<Ref<IBotV4Goal>> BotV4Core::BuildGoals() {
    // The order is the priority: the first goal that applies and has an acceptable route gets the
    // move. Flee stands here twice, so that its crowd variant yields to escort, loot, objective
    // and marker.
    return {
        New<BotV4FleeGoal>(/*onCrowd=*/false),
        BotV4Goals::Escort(),
        New<BotV4LootGoal>(),
        BotV4Goals::Objective(),
        BotV4Goals::Marker(),
        New<BotV4FleeGoal>(/*onCrowd=*/true),
        New<BotV4HoldGoal>(),
        New<BotV4SeekGoal>(),
        BotV4Goals::Door(),
        BotV4Goals::Spawn(),
        BotV4Goals::Chest(),
        BotV4Goals::Destroy(),
    };
}

BotV4Core::BotV4Core(Unit& hero, std::vector<Ref<IBotV4Goal>> goals)
    : _unit(hero), _goals(std::move(goals)), _ctx(New<BotV4Context>()) {}

BotV4Core::BotV4Core(Ref<BotV4Context> context, std::vector<Ref<IBotV4Goal>> goals)
    : _goals(std::move(goals)), _ctx(std::move(context)) {}

void BotV4Core::Update(float time) {
    if (!_ready) {
        TryInit();
        return;
    }
    BotStats::Tick(time);
    const bool reacted = _reactor.Tick(*_ctx, time);
    _cooldown -= time;
    // A reaction replans at once and starts the interval again, so the regular replan comes a full
    // RepickInterval later.
    if (_cooldown > 0.0f && !reacted) {
        return;
    }
    if (reacted) {
        BotStats::OnDangerForce();
    }
    BotStats::OnRepick();
    _cooldown = BotV4Tune::RepickInterval;
    _ctx->ForceFlee = reacted;
    Repick();
    // The flag holds for this one plan; left on, it would mark the next regular one as forced too.
    _ctx->ForceFlee = false;
}

BotV4Outcome BotV4Core::RunLadder() {
    _ctx->Path->BeginRepick(_mover && _mover->HasPath());
    // RefreshThreat has already read the value of the last plan; from here on it is set only if
    // this run takes the break-out rule.
    _ctx->RetreatedSurrounded = false;
    _decision.clear();
    _unreachable = 0;

    std::optional<Rescue> safest;
    for (const Ref<IBotV4Goal>& goal : _goals) {
        // Cleared for each goal, so that one which plans no target is not credited with the target
        // or margin of the goal before it.
        _ctx->HasTarget = false;
        _ctx->SafeSteps = 0;
        if (!goal->TryPlan(*_ctx)) {
            continue;
        }
        // Written before the route is tried, so an idle outcome still names the last goal that
        // applied.
        _decision = goal->Name();
        if (!_ctx->HasTarget) {
            return BotV4Outcome::Hold;
        }
        if (TryRoute(goal->Name(), safest)) {
            return BotV4Outcome::Move;
        }
    }
    // Reached only when no goal held or moved. A route below its margin is better than standing
    // still, so the safest of those refused is taken.
    if (safest && TryRescue(*safest)) {
        return BotV4Outcome::Move;
    }
    StartAfresh();
    _ctx->State = BotV4State::Idle;
    _ctx->HasTarget = false;
    return BotV4Outcome::Idle;
}

bool BotV4Core::Rescue::IsSaferThan(const Rescue& other) const {
    // More steps from the threat win: 2 beats 1. On a tie the rule whose route is already
    // committed wins, which avoids switching; otherwise the earlier, higher goal stays.
    return MinSteps > other.MinSteps || (MinSteps == other.MinSteps && WasCommitted);
}

void BotV4Core::TryInit() {
    _navInfo = _unit->GetSingleComponent<NavInfo>();
    _mover = _unit->GetSingleComponent<MoveByNavPath>();
    // Tried again on each update until both components are found; no planning happens before that.
    if (!_navInfo || !_mover) {
        return;
    }
    _ctx->Hero = _unit;
    _ctx->HeroCollider = _unit->Transform->GetCollider();
    BotStats::Reset();
    BotDamageStats::Track(*_unit);
    _ready = true;
}

void BotV4Core::Repick() {
    if (!Battle::Active) {
        return;
    }
    RefreshWorld(*Battle::Active);
    const BotV4Outcome outcome = RunLadder();
    BotStats::OnPlan(_decision, _ctx->State == BotV4State::Flee,
                     BotV4Danger::NearestEnemyDistance(*Battle::Active, _ctx->HeroPos));
    // Under manual control the plan is still made and reported, but the mover gets no path.
    if (ManualControl || outcome != BotV4Outcome::Move) {
        _mover->ResetPath();
    } else {
        _mover->SetPath(_ctx->PathBuffer);
    }
    if (Diag.OnRepick(*_ctx, _decision, outcome, _unreachable)) {
        StartAfresh();
    }
}

void BotV4Core::RefreshWorld(Battle& battle) {
    _ctx->Battle = battle;
    RefreshHero(battle);
    RefreshGrid(battle);
    RefreshThreat(battle);
}

void BotV4Core::RefreshHero(const Battle& battle) {
    BotV4Context& context = *_ctx;
    context.HeroPos = _unit->Transform->Position;
    context.HeroHealth = _unit->Health->Health;
    context.HeroMaxHealth = _unit->Health->MaxHealth();
    context.Wounded = context.HeroHealth < BotV4Tune::WoundedHealthShare * context.HeroMaxHealth;
    context.HeroRadius = _unit->Transform->ColliderSize;
    context.CollectRange = battle.Hero->Stats->Item(HeroStatType::CollectRange);
    context.HasWeapon = !battle.Hero->GetWeapons().empty();
    context.WeaponRange = 0.0f;
    for (const Ref<Weapon>& weapon : battle.Hero->GetWeapons()) {
        context.WeaponRange = std::max(context.WeaponRange, weapon->GetRange());
    }
}

void BotV4Core::RefreshGrid(const Battle& battle) {
    BotV4Context& context = *_ctx;
    NavigationMap& nav = *battle.Arena->Landscape->NavigationMap;
    // Off the navigable area no route could start at the hero, so it starts at the last point that
    // was inside.
    context.Origin = nav.IsPointReachable(context.HeroPos) ? context.HeroPos : _navInfo->LastPointInArea;
    // The kept route and retreat point belong to the grid as it was, so they are dropped when
    // EnsureNav returns true.
    if (context.Grid->EnsureNav(nav, context.HeroRadius)) {
        context.Path->Clear();
        context.Retreat->Release();
    }
    context.Grid->Refresh();
    context.Grid->ComputeReachable(context.Grid->ToTile(context.Origin));
}

void BotV4Core::RefreshThreat(const Battle& battle) {
    BotV4Context& context = *_ctx;
    const float kiteRadius = std::min(BotV4Tune::KiteRangeFactor * context.WeaponRange, BotV4Tune::CrowdRadius);
    // Without a weapon the range is 0 and the kite radius would be 0 too, so a radius of its own
    // is used.
    context.CrowdRadius = context.WeaponRange > 0.0f ? kiteRadius : BotV4Tune::CrowdRadiusWithoutWeapon;
    context.Danger->Rebuild(*context.Grid, battle, context.HeroPos, context.CrowdRadius);
    context.EnemiesNear = context.Danger->EnemiesNear;
    // A maximum of 0 counts as full health, which avoids the division.
    const float healthShare = context.HeroMaxHealth > 0.0f ? context.HeroHealth / context.HeroMaxHealth : 1.0f;
    context.Surrounded =
        context.Danger->Surrounded(*context.Grid, context.HeroPos, healthShare, context.RetreatedSurrounded);
}

/// Takes the plan in the context if it has a route that keeps its margin. One that does not may become the safest.
bool BotV4Core::TryRoute(std::string_view rule, std::optional<Rescue>& safest) {
    const BotV4Request request = _ctx->RequestFor(rule);
    const BotV4Path::Plan plan = _ctx->Path->Evaluate(request);
    if (!plan.Reached) {
        ++_unreachable;
        if (request.State == BotV4State::Flee) {
            // The retreat point has no route, so it is let go and the next pick is not tied to it.
            _ctx->Retreat->Release();
        }
        return false;
    }
    if (plan.MinSteps < request.SafeSteps) {
        // Whether the rule was the committed one is noted now, before a later goal can commit its
        // own route.
        const Rescue rejected = {request, plan.MinSteps, rule == _ctx->Path->CommittedRule};
        if (!safest || rejected.IsSaferThan(*safest)) {
            safest = rejected;
        }
        return false;
    }
    TakePlan(rule);
    return true;
}

bool BotV4Core::TryRescue(const Rescue& rescue) {
    const BotV4Request& request = rescue.Request;
    // The goals tried since have overwritten the plan in the context and the planner's candidate,
    // so both are restored before the commit.
    _ctx->PlanMove(request.State, request.Target, request.SafeSteps);
    if (!_ctx->Path->Evaluate(request).Reached) {
        return false;
    }
    TakePlan(request.Rule);
    return true;
}

void BotV4Core::TakePlan(std::string_view rule) {
    // The flag and the retreat are set from the plan in the context, so it must be the one being
    // taken.
    _ctx->RetreatedSurrounded = rule == BotV4FleeGoal::SurroundedName;
    _ctx->Retreat->OnPlanCommitted(_ctx->State == BotV4State::Flee);
    _ctx->Path->Commit(rule, _ctx->PathBuffer);
    _decision = rule;
}

// Lets the goals drop what they remember and clears the route, so the next plan is not bound to
// choices that led nowhere.
void BotV4Core::StartAfresh() {
    for (const Ref<IBotV4Goal>& goal : _goals) {
        goal->OnNothingReachable();
    }
    _ctx->Path->Clear();
}

}
