/*
 * Builds heroes from configured data, in two ways. Create makes a playable one: first the body,
 * then the hero on the body's transform, then its view, stats, components and actions.
 * CreateForStatCalculations sets only the stats and the config. ApplyReviveAction serves a living
 * battle later on, by running the actions that fit the number of earlier revives.
 */
#include "battle/runtime/hero/BattleHeroConfig.h"

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroRigitbody.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitHealthChangeFx.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/DropCollector.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/unit/HeroView.h"
#include "battle/units/unit/UnitMove.h"
#include "core/pools/ReturnToSceneObjectPoolWithDelay.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(BattleHeroConfig::ReviveActionByCount) {
    FIELD(Condition);
    FIELD(ReviveAction);
}

DESCRIBE(BattleHeroConfig, UnitConfigWithDeathAction) {
    FIELD(View);
    FIELD(Rigidbody);
    FIELD(HealFx).Optional();
    FIELD(DamageFx).Optional();
    FIELD(DodgeFx).Optional();
    FIELD(Stats);
    FIELD(Size);
    FIELD(ColliderOffset);
    FIELD(Components);
    FIELD(InitAction).Optional();
    FIELD(WeaponScale);
    FIELD(AdditionalDistanceForMoveToHero);
    FIELD(WaveCompletedAction).Optional();
    FIELD(Revives);
}

Ref<Hero> BattleHeroConfig::Create(Vector2 position, const HeroStats* stats) {
    const Handle<HeroRigitbody> body = Battle::Instantiate(Rigidbody, position);
    const Ref<Hero> hero = New<Hero>(UnitTransform::Create(*body));
    hero->Health->HealFx = HealFx;
    hero->Health->DamageFx = DamageFx;
    hero->Health->DodgeFx = DodgeFx;
    const Handle<HeroView> view = CreateView(*hero);

    hero->Init(stats ? *stats : *Stats, body);
    hero->Config = this;
    if (OnDeathAction) {
        // The callback holds a Handle and not a Ref, so the hero's own event does not own the
        // hero.
        hero->Health->OnDeath.Add([dead = Handle(hero), action = OnDeathAction] { action->Apply(*dead, {dead}); });
    }
    hero->CreateComponents(Components);
    // The search includes inactive children and its result is used untested, so the body needs a
    // DropCollector in its hierarchy.
    body->GetComponentInChildren<DropCollector>(Inactive::Include)->Init(*hero);
    // Comes after stats, config and components, so the action finds them in place.
    if (InitAction) {
        InitAction->Apply(*hero, {hero});
    }
    // Only a UnitMove reports its status to the view; for another kind of movement the cast fails
    // and nothing is wired.
    if (const auto move = Cast<UnitMove>(hero->Move)) {
        move->OnMoveStatusChanged.Add(view, &HeroView::MoveStatusChanged);
    }
    return hero;
}

Ref<Hero> BattleHeroConfig::CreateForStatCalculations(const HeroStats* stats) {
    // A bare transform and a null body: no view, components, effects or actions are set up.
    const Ref<Hero> hero = New<Hero>(New<UnitTransform>());
    hero->Init(stats ? *stats : *Stats, nullptr);
    hero->Config = this;
    return hero;
}

Ref<HeroStats> BattleHeroConfig::GetStats() const {
    return Stats->Copy();
}

void BattleHeroConfig::ApplyReviveAction(Hero& hero, int earlierRevives) const {
    // The entries do not exclude each other: each one whose condition holds runs, in list order.
    // With one condition for exactly 1 and one for at least 1, a single earlier revive triggers
    // both.
    for (const ReviveActionByCount& revive : Revives) {
        if (revive.Condition.IsMet(earlierRevives)) {
            revive.ReviveAction->Apply(hero, {hero});
        }
    }
}

float BattleHeroConfig::GetHealth(const Ref<SpawnContext>&) const {
    return Stats->Item(HeroStatType::Health);
}

Handle<UnitView> BattleHeroConfig::GetUnitView() const {
    return View;
}

void BattleHeroConfig::CheckContent() const {
    if (Size <= 0.0f || WeaponScale <= 0.0f) {
        Throw("A hero needs a Size and a WeaponScale above 0");
    }
    // Missing stats pass this test; only stats that are present are checked.
    if (Stats && Stats->Health <= 0.0f) {
        Throw("A hero needs Health above 0");
    }
}

Ref<Unit> BattleHeroConfig::Create(Vector2, const Ref<SpawnContext>&) {
    Throw("Do not create Hero from abstract interface!");
}

Handle<HeroView> BattleHeroConfig::CreateView(Hero& hero) const {
    UnitTransform& transform = *hero.Transform;
    const Handle<HeroView> view = transform.Instantiate(View);
    view->CollectTickables();
    transform.SetView(view);
    transform.SetSize(Size);
    transform.SetColliderOffset(ColliderOffset);
    transform.SetViewScale(1.0f);
    transform.SyncPosition();
    return view;
}

}
