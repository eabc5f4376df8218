/*
 * Runs a battle unit: its parts, its components, its target and its trips through the pool. A tick
 * updates effects, then the target, the distances to it and to the hero, the behaviour tree and
 * the components, and finally movement, so each step works with the results of those before it.
 * Components may add or remove others at any time; during their own update such changes wait in
 * lists until the round is over. ReturnToPool undoes what a life has set, and LoadFromPool gives
 * the next life a new Id and fresh parts.
 */
#include "battle/units/unit/Unit.h"

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/components/TickablesUpdater.h"
#include "battle/behaviours/components/UnitTimers.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/IDroppedReward.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitSpriteHighlighter.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/OneItem.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/BonusesContainer.h"
#include "battle/units/unit/IDisposable.h"
#include "battle/units/unit/UnitMove.h"
#include "core/interfaces/IInitializable.h"
#include "core/random/SystemRandom.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace game {

namespace {

constexpr float NoTargetDistance = 10000.0f;
// Shorter offsets are not divided, which avoids dividing by zero when two units stand on one spot.
constexpr float ShortestDistance = 1e-5f;

int nextId = 0;
/// The room of the list of components that the last unit made initialised.
std::vector<Ref<IInitializable>> spareInitializables;
/// A source of its own, so that units without a target never shift the battle's rolls.
Ref<IRandom> directionRandom;

Vector2 RandomDirection() {
    if (!directionRandom) {
        directionRandom = New<SystemRandom>();
    }
    return Vector2::Right.Rotated(static_cast<float>(directionRandom->NextInt(360)));
}

// An offset of (3, 4) gives distance 5 and direction (0.6, 0.8).
void Measure(Vector2 offset, float& distance, Vector2& direction) {
    distance = offset.Magnitude();
    direction = distance > ShortestDistance ? offset / distance : Vector2::Zero;
}

}

ON_RESET {
    nextId = 0;
    directionRandom = {};
}

// Highlight and Bonuses are made only here and last through every life of the unit, while
// LoadFromPool replaces the other parts. Without a battle configuration the highlighter gets
// default blink settings.
Unit::Unit(Ref<UnitTransform> transform) : Transform(std::move(transform)) {
    const BlinkSettings blink = Battle::Config ? Battle::Config->Effects.BlinkSettings : BlinkSettings{};
    AdditionalDrop = New<ListOfDrops>();
    Highlight = New<UnitSpriteHighlighter>(*this, blink);
    Health = New<UnitHealth>(*this);
    Move = New<UnitMove>(*this);
    Effects = New<UnitStatusEffects>(*this);
    Bonuses = New<BonusesContainer>();
}

// Health, Effects, Move and AdditionalDrop become new objects, so a subscription to the earlier
// Health does not carry over and must be made again.
void Unit::LoadFromPool() {
    Id = nextId++;
    Health = New<UnitHealth>(*this);
    Effects = New<UnitStatusEffects>(*this);
    const Ref<UnitMove> move = New<UnitMove>(*this);
    // The earlier object is still needed here, so Move is reassigned only afterwards. A Move of
    // another kind has no room to hand over.
    if (UnitMove* earlier = Cast<UnitMove>(Move.Get())) {
        move->TakeRoomOf(*earlier);
    }
    Move = move;
    AdditionalDrop = New<ListOfDrops>();
}

void Unit::ReturnToPool(bool callOnReturnToPool) {
    // Raised first, while the parts are still intact: LowHpService, for one, uses Health in its
    // callback. The list is then cleared, so listeners must subscribe anew for the next life.
    OnDestroy();
    OnDestroy.Clear();

    // The setters put back the avoidance radius, layer and constraints they had changed, so they
    // must run before Move and Transform are reset.
    SetIsFlying(false);
    SetIsGhost(false);
    SetIsObstacle(false);
    IsInvisibleForTarget = false;
    DisableUpdate = false;

    Move->ReturnToPool();
    Health->ReturnToPool();
    Bonuses->ReturnToPool();
    Effects->ReturnToPool();
    if (Transform) {
        Transform->ReturnToPool();
    }
    Highlight->ReturnToPool();

    for (size_t index = 0; index < Updatables.size(); ++index) {
        if (auto* disposable = Cast<IDisposable>(Updatables[index].Get())) {
            disposable->Dispose();
        }
    }
    Updatables.clear();
    // Dropped as well, because a component may send the unit back in the middle of an update.
    // ApplyDeferredChanges still runs after that and would put them into the emptied list.
    _addedComponents.clear();
    _namedComponents.clear();
    AttackLocker.Reset();
    _timers = {};
    // A holder that remembers this count can tell whether the unit has been returned since.
    ++UseCount;

    if (callOnReturnToPool) {
        OnReturnToPool();
    }
}

void Unit::Update(float time) {
    UpdateLogic(time);
    UpdatePhysics(time);
}

void Unit::UpdateLogic(float time) {
    if (DisableUpdate) {
        return;
    }
    const auto scope = Prof::Start(ProfMarkersUnit::EffectsUpdate);
    Effects->Update(time);

    scope.Section(ProfMarkersUnit::TargetUpdate);
    // A target that is lost gets replaced within the same tick, so the steps below do not work
    // with the old one.
    if (!Target || !Target->Update()) {
        Target = Battle::Active->GetValidTarget(*this);
    }

    scope.Section(ProfMarkersUnit::DistanceDir);
    UpdateDistanceAndDirections();

    scope.Section(ProfMarkersUnit::BehaviourTree);
    Transform->UpdateBehaviourTree(time);

    scope.Section(ProfMarkersUnit::Updatables);
    UpdateComponents(time);
}

void Unit::UpdatePhysics(float time) {
    // Checked again here, so logic that sets DisableUpdate also stops this tick's movement.
    if (DisableUpdate) {
        return;
    }
    const auto scope = Prof::Start(ProfMarkersUnit::MoveUpdate);
    Move->Update(time);
    Transform->SetFacingDirection(Move->FacingDirection());
}

void Unit::UpdateDistanceAndDirections() {
    const Hero& hero = *Battle::Active->Hero;
    const Vector2 position = Transform->Position;

    if (const IBattleTarget* target = Target.Get(); target && target->Valid()) {
        _isNoTargetStateInited = false;
        Measure(target->Position() - position, DistanceToTarget, DirectionToTarget);
        // When the hero is the target, the measurement just made serves for both pairs.
        if (target->GetUnit().Get() == &hero) {
            DistanceToHero = DistanceToTarget;
            DirectionToHero = DirectionToTarget;
            return;
        }
    } else if (!_isNoTargetStateInited) {
        // Chosen once when the target is lost and kept until a valid one appears; a new roll every
        // tick would make the direction jitter.
        DirectionToTarget = RandomDirection();
        DistanceToTarget = NoTargetDistance;
        _isNoTargetStateInited = true;
    }
    Measure(hero.Transform->Position - position, DistanceToHero, DirectionToHero);
}

void Unit::UpdateComponents(float time) {
    // While this is set, Add and Remove only queue their component. A component removed during the
    // round may therefore still be updated once more in it.
    _isUpdatingComponents = true;
    // By index: a component may send its own unit back to the pool, which empties the list.
    for (size_t index = 0; index < Updatables.size(); ++index) {
        IUpdatable& component = *Updatables[index];
        const auto scope = Prof::Start(ProfMarkersUnit::UpdatableTypes, component);
        component.Update(time);
    }
    // Must be cleared before the queues are applied; otherwise Add and Remove would append to the
    // very lists being walked.
    _isUpdatingComponents = false;

    if (_hasDeferredChanges) {
        ApplyDeferredChanges();
    }
}

void Unit::ApplyDeferredChanges() {
    // Additions go first, so a component that was added and then removed within one round ends up
    // gone.
    for (const Ref<IUpdatable>& component : _addedComponents) {
        Add(component);
    }
    _addedComponents.clear();
    for (const Ref<IUpdatable>& component : _removedComponents) {
        Remove(component);
    }
    _removedComponents.clear();
    _hasDeferredChanges = false;
}

void Unit::Add(const Ref<IUpdatable>& component) {
    if (_isUpdatingComponents) {
        _addedComponents.push_back(component);
        _hasDeferredChanges = true;
        return;
    }
    Updatables.push_back(component);

    const auto* named = Cast<INamedComponent>(component.Get());
    if (!named) {
        return;
    }
    const std::string name(named->GetName());
    if (name.empty()) {
        // The component is already in Updatables and keeps being updated; it just cannot be found
        // by name.
        Log::Error(Format("Named component with empty name {0}", TypeInfo::Of(*named).Name()));
        return;
    }
    if (_namedComponents.Contains(name)) {
        Log::Error("Named component " + name + " override existing");
    }
    // On a duplicate name the newer component takes the name, while the earlier one stays in
    // Updatables.
    _namedComponents[name] = Updatables.back();
}

void Unit::Remove(const Ref<IUpdatable>& component) {
    if (_isUpdatingComponents) {
        _removedComponents.push_back(component);
        _hasDeferredChanges = true;
        return;
    }
    // The argument may be the list's own entry, so the list is changed last.
    const auto found = std::find(Updatables.begin(), Updatables.end(), component);
    if (const auto* named = Cast<INamedComponent>(component.Get())) {
        _namedComponents.Remove(named->GetName());
    }
    if (found != Updatables.end()) {
        Updatables.erase(found);
    }
}

void Unit::RemoveUpdatableByType(const TypeInfo& type) {
    // Goes backwards, so erasing an entry does not shift those still to be visited.
    for (size_t index = Updatables.size(); index-- > 0;) {
        if (type.Accepts(*Updatables[index])) {
            Remove(Updatables[index]);
        }
    }
}

void Unit::CreateComponents(const std::vector<Ref<IUnitComponentCreator>>& creators) {
    // The room of the last unit's list; a unit made while these initialise makes its own.
    std::vector<Ref<IInitializable>> initializables = std::exchange(spareInitializables, {});
    for (const Ref<IUnitComponentCreator>& creator : creators) {
        const Ref<IUpdatable> component = creator->Create(*this);
        if (!component) {
            continue;
        }
        Add(component);
        if (const auto initializable = Cast<IInitializable>(component)) {
            initializables.push_back(initializable);
        }
    }
    // Joins after the created components, and so is updated after them.
    Add(New<TickablesUpdater>(this));
    // A second pass, so that each Init finds all of the unit's components in place, whatever the
    // order of their creators.
    for (const Ref<IInitializable>& initializable : initializables) {
        initializable->Init();
    }
    // Clearing releases the components but typically keeps the allocated memory, which the next
    // unit then reuses.
    initializables.clear();
    spareInitializables = std::move(initializables);
}

float Unit::GetTimer(std::string_view id) const {
    return _timers ? _timers->GetTimer(id) : 0.0f;
}

void Unit::SetTimer(std::string_view id, float time) {
    // Made on first use, since many units may need no timers. As a component it counts in
    // UpdateComponents; when created during a round, it starts with the next one.
    if (!_timers) {
        _timers = New<UnitTimers>();
        Add(_timers);
    }
    _timers->SetTimer(id, time);
}

void Unit::AddAdditionalDrop(const std::vector<Ref<IUnitDrop>>& drops) {
    AdditionalDrop->AddRange(drops);
}

void Unit::AddAdditionalRewards(const std::vector<Ref<IDroppedReward>>& rewards) {
    for (const Ref<IDroppedReward>& reward : rewards) {
        // One reward may split into several items, and each becomes a drop of its own.
        for (const Ref<DropItemConfig>& item : Battle::Config->Meta->CreateFromRewardSplit(*reward)) {
            const auto drop = New<OneItem>();
            drop->Item = item;
            drop->DoNotApplyDropCountMultiplier = true;
            AdditionalDrop->Drops.push_back(drop);
        }
    }
}

float Unit::GetDamageBonuses(DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) const {
    return Bonuses->GetDamageBonuses(damageType, receiver, dealer, attackPoint);
}

float Unit::GetDefenceBonuses(const Damage& damage, Unit& receiver) const {
    return Bonuses->GetDefenceBonuses(damage, receiver);
}

const std::vector<Ref<IDamageBonus>>& Unit::GetDamageBonusesList() const {
    return Bonuses->GetDamageBonusesList();
}

const std::vector<Ref<ICritChanceBonus>>& Unit::GetCritChanceBonusesList() const {
    return Bonuses->GetCritChanceBonusesList();
}

void Unit::SetIsFlying(bool flying) {
    SetPassesWalls(_isFlying, flying);
}

void Unit::SetIsGhost(bool ghost) {
    SetPassesWalls(_isGhost, ghost);
}

void Unit::SetPassesWalls(bool& flag, bool value) {
    // More than a shortcut: a repeated true would store the 0 set below and lose the real radius.
    // A radius of 0.5 is stored, reads 0 while the flag is on, and returns to 0.5 afterwards.
    if (flag == value) {
        return;
    }
    flag = value;
    // The flag is already updated, so the wall check sees the new state. A unit can also change
    // outside a battle, when there are no walls to check.
    if (Battle::Active) {
        Battle::Active->CheckPassableWalls(*this);
    }
    if (value) {
        _storedAvoidObstaclesRadius = Move->AvoidObstaclesRadius();
    }
    Move->SetAvoidObstaclesRadius(value ? 0.0f : _storedAvoidObstaclesRadius);
}

void Unit::SetIsObstacle(bool obstacle) {
    if (_isObstacle == obstacle) {
        return;
    }
    _isObstacle = obstacle;
    SceneObject& collider = Transform->GetCollider()->GetSceneObject();
    // Saved before being overwritten, and only on a real change, so the values restored later are
    // those from before the unit became an obstacle.
    if (obstacle) {
        _originalLayer = collider.Layer();
        _originalConstraints = Transform->Constraints();
    }
    collider.SetLayer(obstacle ? Battle::Config->Layers.Environment : _originalLayer);
    Transform->SetConstraints(obstacle ? BodyConstraints::FreezeAll : _originalConstraints);
}

}
