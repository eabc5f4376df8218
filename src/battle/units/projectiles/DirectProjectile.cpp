/*
 * Runs a projectile's life from launch to release: Update ages and moves it, sweeps the path just
 * covered in battles between players, then ticks its components. Physics callbacks and the sweep
 * meet in HandleCollision, which accepts or ignores a contact and spends a hit for an accepted
 * one. Destroy hands the object to the pool or destroys it for good. A listener may end the
 * projectile in the middle of a call and the pool may launch the same object again, so callers
 * compare UseCount before and after, as a valid handle alone proves nothing.
 */
#include "battle/units/projectiles/DirectProjectile.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/projectiles/DirectProjectileFactory.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IWeaponSkin.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponSkinIcon.h"
#include "core/components/lifetime/Lifetimes.h"
#include "core/components/lifetime/TrailCleaner.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/interfaces/IUpdatable.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/audio/SoundFx.h"

namespace game {

namespace {

std::vector<Handle<DirectProjectile>> activeProjectiles;

}

ON_RESET {
    activeProjectiles.clear();
}

DESCRIBE(DirectProjectile, Projectile) {
    FIELD(OrientToDirection);
    FIELD(PvpFastMoving);
    FIELD(SkinIcons);
}

const std::vector<Handle<DirectProjectile>>& DirectProjectile::ActiveProjectiles() {
    return activeProjectiles;
}

bool DirectProjectile::IsAllyProjectile() const {
    return OwnerUnit && !OwnerUnit->IsEnemy;
}

Vector2 DirectProjectile::GetKnockbackDirection(Vector2) const {
    return GetVelocity().Normalized();
}

void DirectProjectile::Update(float time) {
    const auto scope = Prof::Start(ProfMarkersProjectile::DirectProjectileUpdate);
    // The end is checked before the move, so a projectile whose lifetime runs out in this step
    // still moves and may hit, and ends at the next Update. A wall met during a physics callback
    // or the sweep also ends it here.
    if (LifeTime <= 0.0f || PendingObstacleDestroy) {
        Destroy();
        return;
    }
    const int use = UseCount;
    // Has to be stored before the move, since the sweep covers the way from the new position back
    // to this one.
    _prevPosition = GetTransform().Position();
    UpdateLifetime(time);
    UpdatePosition(time);
    UpdateSize();
    CastIfFastMovingInPvp();
    // If the sweep ended this flight, the components are not ticked: they may be gone, or belong
    // to the next flight.
    if (use == UseCount) {
        UpdateComponents(time);
    }
}

void DirectProjectile::Destroy() {
    // The _isEnding flag stops a listener of the end event from calling Destroy again, which would
    // release the same object twice.
    if (IsDestroyed() || !IsActiveAndEnabled() || _isEnding) {
        return;
    }
    // Raised before the listeners run, so every caller further up the stack sees that its flight
    // is over, even if the object is enabled again by then.
    ++UseCount;
    _isEnding = true;
    Guard([this] { InvokeOnDestroyedInBattle(); });
    _isEnding = false;
    ClearEvents();
    if (!DirectProjectileFactory::TryRelease(*this)) {
        SetEnabled(false);
        engine::Destroy(GetSceneObject());
    }
}

// Size stays free of the owner's multiplier, which is read anew at each call, so a change in the
// owner's size shows in flight and does not pile up from step to step.
void DirectProjectile::UpdateSize() {
    const bool followsOwner = ShouldApplyOwnerSizeMultiplier && OwnerUnit;
    const Vector3 scale = followsOwner ? Size * OwnerUnit->Transform->GetFinalSizeMultiplier() : Size;
    if (GetTransform().LocalScale() != scale) {
        GetTransform().SetLocalScale(scale);
    }
}

void DirectProjectile::SetRightDirection(Vector2 direction) {
    GetTransform().SetRotation(Quaternion::AroundZ(direction.Heading()));
}

void DirectProjectile::SteerTowards(const Unit& unit) {
    const Vector2 direction = (unit.Transform->Position - Position()).Normalized();
    // The speed is read back from Velocity, so writing a zero direction would stop the projectile
    // and leave no speed to steer with later.
    if (direction == Vector2::Zero) {
        return;
    }
    Velocity = Vector3(direction * GetSpeed());
    if (OrientToDirection) {
        SetRightDirection(direction);
    }
}

void DirectProjectile::ApplyWeaponSkin(const Ref<IProjectileWeapon>& weapon) {
    if (SkinIcons.empty()) {
        return;
    }
    // The icons are reset even when the weapon has no skin, or a pooled projectile would keep the
    // look of its previous weapon.
    for (const Handle<WeaponSkinIcon>& icon : SkinIcons) {
        icon->ResetSprite();
    }
    if (const auto skinned = Cast<game::Weapon>(weapon); skinned && skinned->Skin) {
        skinned->Skin->SetTo(SkinIcons);
    }
}

void DirectProjectile::HandleCollision(SceneObject& other, bool isTrigger, bool destroyIfObstacle) {
    const auto scope = Prof::Start(ProfMarkersProjectile::HandleCollision);
    if (!IsActiveAndEnabled()) {
        return;
    }
    const Handle<UnitRigidbody> body = other.GetComponent<UnitRigidbody>();
    // A body that belongs to a unit is judged as a unit, anything else as an obstacle. A refused
    // contact costs nothing.
    if (body && body->Unit ? AcceptUnit(*body->Unit) : AcceptObstacle(other, isTrigger, destroyIfObstacle)) {
        SpendHit();
    }
}

void DirectProjectile::WhenTriggerEntered(engine::Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::DirectProjectile_Trigger);
    HandleCollision(other.GetSceneObject(), other.IsTrigger(), IsDestroyWhenHitWall());
}

// A solid contact does not mark the projectile for its end as a wall; it may cost a hit, and what
// survives bounces. A wall touched before costs no second hit but still reflects. With velocity
// (3, -4) and normal (0, 1) the new velocity is (3, 4), at the same speed.
void DirectProjectile::WhenCollisionEntered(const Collision& collision) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::DirectProjectile_Collision);
    const int use = UseCount;
    HandleCollision(collision.Other->GetSceneObject(), false, false);
    if (use == UseCount && IsActiveAndEnabled()) {
        Velocity = Vector3(Vector2::Reflect(GetVelocity(), collision.Contacts[0].Normal));
        SetRightDirection(GetVelocity().Normalized());
    }
}

// Expects the object to stand at its new position already: the previous position is taken from the
// transform, and the trails are cleared there, so neither reaches back to where the last flight
// ended. UseCount is left alone, because code from the earlier flight may still compare it.
void DirectProjectile::ResetForReuse() {
    HittedUnits.Clear();
    _hittedObjects.clear();
    ResetEventsForPool();
    ResetLaunchState();
    RestoreTemplatePhysicsState();
    if (!_trailsCleaner) {
        _trailsCleaner = New<TrailCleaner>(*this);
    }
    _trailsCleaner->Clear();
    RestartParticles();
    if (Battle::Active) {
        Battle::Active->CheckPassableWalls(*this);
    }
}

// A pooled object is not created anew for each launch, so content that acts once at its start
// would work for the first flight only. Kinds that cannot be pooled are exempt.
void DirectProjectile::CheckContent() const {
    if (!DirectProjectileFactory::CanReuse(*this)) {
        return;
    }
    if (GetComponentInChildren<DestroyInPlayMode>(Inactive::Include)) {
        Throw("DestroyInPlayMode в детях ломает пулинг DirectProjectile");
    }
    for (const Handle<SoundFx>& sound : GetComponentsInChildren<SoundFx>(Inactive::Include)) {
        if (sound->PlaysOnStart()) {
            Throw("SoundFx с PlayMode=OnStart (" + sound->GetSceneObject().Name() +
                  ") при reuse из пула немой — нужен OnEnable");
        }
    }
}

void DirectProjectile::WhenCreated() {
    _orientToDirectionTemplate = OrientToDirection;
    SaveTemplatePhysicsState();
}

void DirectProjectile::WhenEnabled() {
    if (Battle::Active) {
        RegisterAtBattle();
        JoinBattle();
    }
    _activeSlot = activeProjectiles.size();
    activeProjectiles.push_back(this);
}

void DirectProjectile::WhenDisabled() {
    LeaveBattleEvents();
    LeaveBattle();
    // Removal swaps the last entry into the freed slot: when B leaves [A, B, C], C takes slot 1
    // and the list is [A, C]. The check covers a list that was cleared in the meantime, where the
    // stored slot may be out of range or belong to another projectile.
    if (_activeSlot < activeProjectiles.size() && activeProjectiles[_activeSlot] == this) {
        activeProjectiles.back()->_activeSlot = _activeSlot;
        activeProjectiles[_activeSlot] = activeProjectiles.back();
        activeProjectiles.pop_back();
    }
}

void DirectProjectile::UpdateLifetime(float time) {
    LifeTime -= time;
}

void DirectProjectile::UpdatePosition(float time) {
    GetTransform().SetPosition(GetTransform().Position() + Velocity * time);
}

void DirectProjectile::MoveTo(Vector2 position) {
    GetTransform().SetPosition(Vector3(position));
}

bool DirectProjectile::IsOwnerAlive() const {
    return OwnerUnit && !OwnerUnit->Health->IsDead;
}

void DirectProjectile::UpdateComponents(float time) {
    const auto scope = Prof::Start(ProfMarkersProjectile::DirectProjectileComponents);
    // A component may end the projectile or change the list while it is ticked, so the size is
    // read again each time and the Ref keeps the current component alive.
    for (size_t i = 0; i < Components.size(); ++i) {
        const Ref<IUpdatable> component = Components[i];
        const auto componentScope = Prof::Start(ProfMarkersProjectile::ComponentTypes, *component);
        component->Update(time);
    }
}

void DirectProjectile::CastIfFastMovingInPvp() {
    const auto scope = Prof::Start(ProfMarkersProjectile::DirectProjectileCast);
    if (!PvpFastMoving || !Battle::Active || !IsAnyOf(Battle::Active->Type(), {BattleType::Pvp, BattleType::ClanWar})) {
        return;
    }
    const int use = UseCount;
    const Vector2 wayBack = _prevPosition.XY() - Position();
    // An end during the first collider's sweep must stop the second, or its hits would count for
    // the next flight.
    for (const Handle<engine::Collider>& collider : {Collider, ExtraCollider}) {
        if (collider && use == UseCount) {
            Sweep(*collider, wayBack);
        }
    }
}

// On a flight from x = 0 to 10 the cast starts at 10 and finds a unit at 7 before one at 3.
// Reading the results from the end hits the one at 3 first, so a projectile with one hit left is
// spent there.
void DirectProjectile::Sweep(const engine::Collider& collider, Vector2 path) {
    const QueryFilter enemies = QueryFilter::Solid(Battle::Config->Layers.EnemyMask());
    const int count = Physics::ColliderCast(collider, path.Normalized(), path.Magnitude(), enemies, _castResults);
    const int use = UseCount;
    // The cast runs backwards, so its last hit is the first that the projectile passed.
    for (int i = count - 1; i >= 0 && use == UseCount; --i) {
        if (const Handle<engine::Collider> hit = _castResults[i].Collider) {
            HandleCollision(hit->GetSceneObject(), hit->IsTrigger(), IsDestroyWhenHitWall());
        }
    }
}

bool DirectProjectile::AcceptUnit(Unit& unit) {
    if (OwnerUnit == &unit || HittedUnits.Contains(unit)) {
        return false;
    }
    const int use = UseCount;
    InvokeOnUnitHit(unit);
    // When a hit listener has ended the flight, the contact is reported as refused, so that
    // SpendHit does not take a hit from the next one.
    return use == UseCount;
}

bool DirectProjectile::AcceptObstacle(SceneObject& obstacle, bool isTrigger, bool destroyIfObstacle) {
    if (isTrigger || CollectionExtensions::Contains(_hittedObjects, Handle(obstacle))) {
        return false;
    }
    // Such a wall is ignored without being remembered, so a later contact with it can still count.
    if (destroyIfObstacle && StartFrame == 0) {
        return false;
    }
    _hittedObjects.push_back(obstacle);
    PendingObstacleDestroy = PendingObstacleDestroy || destroyIfObstacle;
    // True means that the contact costs a hit. A wall that ends the projectile costs none, as the
    // pending flag lets Update finish it.
    return !destroyIfObstacle;
}

// A count of 3 loses damage after the first and second contacts and ends at the third. Counts of 1
// and 0 both end at the first.
void DirectProjectile::SpendHit() {
    if (--HitCount <= 0) {
        Destroy();
    } else {
        ReduceDamage(ReduceDamageByHit);
    }
}

void DirectProjectile::ResetLaunchState() {
    HitCount = 0;
    ReduceDamageByHit = 0.0f;
    ReflectFromWalls = false;
    PendingObstacleDestroy = false;
    InitialLifetime = 0.0f;
    LifeTime = 0.0f;
    Velocity = {};
    _prevPosition = GetTransform().Position();
    OwnerUnit = {};
    TargetUnit = {};
    Weapon = {};
    Components.clear();
    IsGhost = false;
    Knockback = 0.0f;
    GuaranteedCritsCount = 0;
    ShouldApplyOwnerSizeMultiplier = false;
    Size = Vector3::One;
    OrientToDirection = _orientToDirectionTemplate;
}

void DirectProjectile::SaveTemplatePhysicsState() {
    _layerTemplate = GetSceneObject().Layer();
    _isTriggerTemplate = Collider && Collider->IsTrigger();
    if (ExtraCollider) {
        _extraColliderLayerTemplate = ExtraCollider->GetSceneObject().Layer();
        _extraColliderIsTriggerTemplate = ExtraCollider->IsTrigger();
        _extraColliderActiveTemplate = ExtraCollider->GetSceneObject().IsActiveSelf();
    }
}

void DirectProjectile::RestoreTemplatePhysicsState() {
    GetSceneObject().SetLayer(_layerTemplate);
    if (Collider) {
        Collider->SetIsTrigger(_isTriggerTemplate);
    }
    if (ExtraCollider) {
        ExtraCollider->GetSceneObject().SetLayer(_extraColliderLayerTemplate);
        ExtraCollider->SetIsTrigger(_extraColliderIsTriggerTemplate);
        ExtraCollider->SetActive(_extraColliderActiveTemplate);
    }
}

// The systems are looked up once and kept for later launches, so one destroyed since then has to
// be skipped. The list already holds the nested systems, and each is restarted without its
// children so that none restarts twice.
void DirectProjectile::RestartParticles() {
    if (!_particles) {
        _particles = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    }
    for (const Handle<ParticleSystem>& particles : *_particles) {
        if (particles) {
            particles->Clear(WithChildren::No);
            particles->Play(WithChildren::No);
        }
    }
}

}
