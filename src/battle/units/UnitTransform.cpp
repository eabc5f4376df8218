/*
 * Joins a unit's physics body, view and behaviour tree, and keeps their positions and sizes in
 * step. InitBattle has to fill the shared body pool before the Create without arguments draws from
 * it; Activate then places the body, and ReturnToPool clears state for the next use. Sizes are
 * base values times GetFinalSizeMultiplier, so AddSizeMultiplier and its animated form run through
 * UpdateAllSizes. Position and TargetPosition are copies: SyncPosition refreshes them from the
 * physics body, while Activate and Teleport set them directly.
 */
#include "battle/units/UnitTransform.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/HeroRigitbody.h"
#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/runtime/hud/HeroHealthUI.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/Unit.h"
#include "core/components/lifetime/TrailCleaner.h"
#include "core/components/physics/CollisionDelegates.h"
#include "core/extensions/TransformExtensions.h"
#include "core/pools/TemplatePool.h"
#include "engine/behaviour_tree/BehaviourTree.h"
#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "presentation/animation/FloatDampedValue.h"

namespace game {

namespace {

constexpr float TiltSmoothTime = 0.2f;
constexpr float TiltDegrees = -20.0f;
// The share of its height that the view gains when moving straight up, and loses when moving
// straight down.
constexpr float Stretch = 1.07f - 1.0f;
constexpr float InfiniteMass = 10000.0f;

TemplatePool<UnitRigidbody> bodyPool;
int bodyIndex = 0;

// Adds the relay component on the first request and keeps it in the caller's handle, so later
// requests share one component and its event.
template <class Relay>
Relay& RequireRelay(Handle<Relay>& relay, UnitRigidbody& body) {
    if (!relay) {
        relay = body.AddComponent<Relay>();
    }
    return *relay;
}

}

ON_RESET {
    bodyPool = {};
    bodyIndex = 0;
}

UnitTransform::UnitTransform()
    : _angle(New<FloatDampedValue>(0.0f, TiltSmoothTime, Math::Infinity)),
      _scale(New<FloatDampedValue>(0.0f, TiltSmoothTime, Math::Infinity)) {}

void UnitTransform::InitBattle(Handle<Transform> spawnedRoot) {
    bodyIndex = 0;
    bodyPool = TemplatePool<UnitRigidbody>(Battle::Config->UnitRigidbody, spawnedRoot);
}

void UnitTransform::DisposeBattle() {
    bodyPool.Dispose();
    bodyPool = {};
}

Ref<UnitTransform> UnitTransform::Create() {
    const Handle<UnitRigidbody> body = bodyPool.Get();
    // The index grows before it is used, so the first body taken in a battle is named Unit1. A
    // reused body gets a new name each time it is taken.
    body->GetSceneObject().SetName(engine::Format("Unit{0}", ++bodyIndex));
    return Create(*body);
}

Ref<UnitTransform> UnitTransform::Create(UnitRigidbody& body) {
    Ref<UnitTransform> transform = New<UnitTransform>();
    body.SetActive(true);
    transform->Body = body;
    transform->_rigidbody = body.Rigidbody;
    transform->RoutinesOwner = body;
    transform->_angle->Reset(0.0f);
    // This value multiplies the view's height, so it rests at 1, where the angle rests at 0.
    transform->_scale->Reset(1.0f);

    // Only a hero's body has these holders. Their scales are read here, before any resizing, as
    // the base that UpdateWeaponsSize and UpdateUISize multiply; read later, they could already
    // contain a multiplier.
    const HeroRigitbody* heroBody = Cast<HeroRigitbody>(&body);
    if (heroBody && heroBody->Weapons) {
        transform->_weaponsHolder = heroBody->Weapons->GetTransform();
        transform->_weaponsSize = transform->_weaponsHolder->LocalScale();
        if (heroBody->UI) {
            transform->_uiHolder = heroBody->UI->GetTransform();
            transform->_uiSize = transform->_uiHolder->LocalScale();
        }
    }
    return transform;
}

Handle<SceneItem> UnitTransform::InstantiateItem(SceneItem& original) {
    const Handle<SceneItem> copy = engine::Instantiate(Handle(original), Body->GetTransform());
    copy->GetTransform().SetLocalPosition(Vector3(Body->ViewOffset));
    return copy;
}

void UnitTransform::Attach(Transform& transform, std::string_view childName) {
    Transform& body = Body->GetTransform();
    const Handle<Transform> child =
        childName.empty() ? nullptr : TransformExtensions::FindChildRecursively(body, childName);
    // An empty name, or one that no descendant has, leads to the body itself.
    transform.SetParent(child ? *child : body);
}

void UnitTransform::Activate(Unit& unit, Vector2 position) {
    Body->Unit = unit;
    SetRightDirection(Vector2::Right);
    Body->GetTransform().SetPosition(Vector3(position));
    // The jump must not be smoothed, or a reused body would be seen gliding over from where it was
    // last.
    Body->GetTransform().SkipInterpolation();
    SetCachedPosition(position);
    Body->SetActive(true);
    if (View && View->TrailsCleaner) {
        // Has to follow the move, since a trail kept across it would draw a streak from the old
        // place to the new one.
        View->TrailsCleaner->Clear();
    }
}

void UnitTransform::Deactivate() {
    if (RoutinesOwner) {
        RoutinesOwner->StopAllRoutines();
    }
    if (Body) {
        Body->SetActive(false);
    }
}

void UnitTransform::ReturnToPool() {
    Deactivate();
    // The tween has to end before the multipliers are cleared: its callback would otherwise write
    // the animated value back and resize everything.
    KillSizeTween();
    _animatedAddSizeMultiplier = 0.0f;
    _targetAnimatedAddSizeMultiplier = 0.0f;
    // This changes the stored value alone. The colliders and the view take it up at the next size
    // call, such as SetSize or SetViewScale.
    SizeMultiplier = 1.0f;
    if (Body) {
        SetSimulated(true);
    }
    DropCollisionSubscribers();
    RemoveBehaviourTree();
}

void UnitTransform::DisposeRigidbody() {
    if (Body) {
        Destroy(Body->GetSceneObject());
    }
}

// Keeps TargetPosition equal to Position + HitOffset: at (2, 3) with an offset of (0, 1),
// attackers aim at (2, 4).
void UnitTransform::SetCachedPosition(Vector2 position) {
    Position = position;
    TargetPosition = position + HitOffset;
}

void UnitTransform::SyncPosition() {
    SetCachedPosition(_rigidbody->Position());
}

void UnitTransform::PrefetchBody() const {
    // Prefetching a null address does not fault, so no check is needed here. PrefetchBodyPlacement
    // reads through the body and does need one.
    __builtin_prefetch(_rigidbody.Get());
}

void UnitTransform::PrefetchBodyPlacement() const {
    if (const PhysicsBody* body = _rigidbody.Get()) {
        body->GetTransform().PrefetchPlacement();
    }
}

void UnitTransform::Teleport(Vector2 position) {
    // The copies are set along with the body, so readers see the new place before the next
    // SyncPosition. MovePosition leaves them as they are until then.
    SetCachedPosition(position);
    _rigidbody->SetPosition(position);
}

void UnitTransform::SetVelocity(Vector2 velocity) {
    _rigidbody->SetVelocity(velocity);
}

void UnitTransform::MovePosition(Vector2 position) {
    _rigidbody->MovePosition(position);
}

void UnitTransform::SetKinematic() {
    _rigidbody->SetType(BodyType::Kinematic);
}

void UnitTransform::EnableFullKinematicContacts() {
    _rigidbody->SetFullKinematicContacts(true);
}

void UnitTransform::DisableSolidCollider() {
    if (Body->Collider) {
        Body->Collider->SetEnabled(false);
    }
}

void UnitTransform::SetInfiniteMass() {
    _rigidbody->SetMass(InfiniteMass);
}

void UnitTransform::ResetMass() {
    _rigidbody->SetMass(1.0f);
}

BodyConstraints UnitTransform::Constraints() const {
    return _rigidbody->Constraints();
}

void UnitTransform::SetConstraints(BodyConstraints constraints) {
    _rigidbody->SetConstraints(constraints);
}

bool UnitTransform::Simulated() const {
    return _rigidbody->Simulated();
}

void UnitTransform::SetSimulated(bool simulated) {
    _rigidbody->SetSimulated(simulated);
}

void UnitTransform::SetRightDirection(Vector2 direction) {
    Body->GetTransform().SetRotation(Quaternion::AroundZ(direction.Heading()));
}

Handle<CircleCollider> UnitTransform::GetCollider() const {
    return Body ? Body->Collider : nullptr;
}

const CollidersGeometryCache& UnitTransform::CollidersGeometry() const {
    return Body->CollidersGeometry;
}

void UnitTransform::IgnoreCollision(const std::vector<Handle<engine::Collider>>& colliders, bool ignore) {
    for (const Handle<engine::Collider>& collider : colliders) {
        if (collider) {
            Physics::IgnoreCollision(*collider, *Body->Collider, ignore);
        }
    }
}

Event<const Collision&>& UnitTransform::OnCollisionEnter() {
    return RequireRelay(_collisionEnterDelegate, *Body).OnEnter;
}

Event<const Collision&>& UnitTransform::OnCollisionStay() {
    return RequireRelay(_collisionStayDelegate, *Body).OnStay;
}

Event<const Collision&>& UnitTransform::OnCollisionExit() {
    return RequireRelay(_collisionExitDelegate, *Body).OnExit;
}

// Empties the relays but leaves the components and their handles in place, so RequireRelay finds
// them again instead of adding more.
void UnitTransform::DropCollisionSubscribers() {
    if (_collisionEnterDelegate) {
        _collisionEnterDelegate->Reset();
    }
    if (_collisionStayDelegate) {
        _collisionStayDelegate->Reset();
    }
    if (_collisionExitDelegate) {
        _collisionExitDelegate->Reset();
    }
}

void UnitTransform::SetSize(float size) {
    Size = size;
    UpdateColliderRadius();
}

void UnitTransform::SetColliderOffset(Vector2 offset) {
    ColliderOffset = offset;
    UpdateColliderRadius();
}

void UnitTransform::SetHitSize(Vector2 size, Vector2 offset) {
    if (!Body || !Body->HitTrigger) {
        return;
    }
    HitSize = size;
    HitOffset = offset;
    // Brought up to date here, as otherwise attackers would aim with the old offset until the next
    // SyncPosition.
    TargetPosition = Position + offset;
    Body->HitTrigger->SetOffset(offset);
    UpdateHitTriggerSize();
}

void UnitTransform::SetView(Handle<UnitView> view) {
    View = view;
}

void UnitTransform::SetViewScale(float scale) {
    ViewScale = scale;
    UpdateViewSize();
}

void UnitTransform::AddSizeMultiplier(float add) {
    SizeMultiplier += add;
    UpdateAllSizes();
}

// Additions gather in the target, and each new tween starts from the value shown now. If an
// addition of 0.5 has reached 0.25 when one of 0.3 arrives, the next tween runs from 0.25 to 0.8,
// so nothing jumps and neither addition is lost.
void UnitTransform::AddSizeMultiplierAnimated(float add, float duration) {
    _targetAnimatedAddSizeMultiplier += add;
    KillSizeTween();
    const auto show = [self = Handle(this)](float value) {
        self->_animatedAddSizeMultiplier = value;
        self->UpdateAllSizes();
    };
    _sizeTween = Tweens::Number(_animatedAddSizeMultiplier, _targetAnimatedAddSizeMultiplier, duration, show);
    _sizeTween->SetTarget(this);
}

void UnitTransform::KillSizeTween() {
    if (_sizeTween) {
        _sizeTween->Kill();
        _sizeTween = {};
    }
}

void UnitTransform::UpdateColliderRadius() {
    // A Size of 0.5 with a multiplier of 1.2 gives a radius of 0.6. It is computed before the
    // check, so it also holds for a transform without a body.
    ColliderSize = Size * GetFinalSizeMultiplier();
    if (!Body) {
        return;
    }
    Body->Collider->SetRadius(ColliderSize);
    Body->Collider->SetOffset(ColliderOffset);
    // Comes last, so that the cache is given the collider with its new radius and offset.
    Body->CollidersGeometry.UpdateCollider(*Body->Collider, Body->GetTransform());
}

void UnitTransform::UpdateHitTriggerSize() {
    if (!Body || !Body->HitTrigger) {
        return;
    }
    Body->HitTrigger->SetSize(HitSize * GetFinalSizeMultiplier());
    Body->CollidersGeometry.UpdateHitTrigger(Body->HitTrigger.Get(), Body->GetTransform());
}

// Facing left is a mirrored X scale: a view scale of 2, a multiplier of 1.5 and a direction of -1
// give (-3, 3, 3).
Vector3 UnitTransform::ViewSize() const {
    const float size = ViewScale * GetFinalSizeMultiplier();
    return {FacingDirection * size, size, size};
}

void UnitTransform::UpdateViewSize() {
    if (View) {
        View->GetTransform().SetLocalScale(ViewSize());
    }
}

void UnitTransform::UpdateWeaponsSize() {
    if (_weaponsHolder) {
        _weaponsHolder->SetLocalScale(_weaponsSize * GetFinalSizeMultiplier());
    }
}

void UnitTransform::UpdateUISize() {
    if (_uiHolder) {
        _uiHolder->SetLocalScale(_uiSize * GetFinalSizeMultiplier());
    }
}

void UnitTransform::UpdateAllSizes() {
    UpdateViewSize();
    UpdateColliderRadius();
    UpdateHitTriggerSize();
    UpdateWeaponsSize();
    UpdateUISize();
}

void UnitTransform::SetFacingDirection(float x) {
    const float direction = x > 0.0f ? 1.0f : -1.0f;
    if (direction != FacingDirection) {
        FacingDirection = direction;
        UpdateViewSize();
    }
    RotateTowardsDirection();
}

void UnitTransform::RotateTowardsDirection() {
    if (!View || !View->RotateTowardsDirection || !View->ViewRoot) {
        return;
    }
    const Vector2 heading = _rigidbody->Velocity().Normalized();
    // Both values move smoothly towards their targets. Moving right aims for -20 degrees and a
    // height factor of 1, straight up for 0 degrees and 1.07, and diagonally up and right for
    // about -14 degrees and 1.05.
    _angle->SetAndUpdate(TiltDegrees * heading.X);
    _scale->SetAndUpdate(1.0f + Stretch * heading.Y);

    Vector3 angles = View->ViewRoot->LocalEulerAngles();
    // Facing left mirrors the view, which also reverses how a rotation beneath it looks. Turning
    // the sign cancels that: 20 is stored as -20 and still seen as 20.
    angles.Z = _angle->Value * FacingDirection;
    View->ViewRoot->SetLocalEulerAngles(angles);

    // Starts from ViewSize and not from the current scale, or the stretch would multiply up from
    // call to call.
    Vector3 size = ViewSize();
    size.Y *= _scale->Value;
    View->GetTransform().SetLocalScale(size);
}

float UnitTransform::DirectionAngle() const {
    return _angle->Value;
}

void UnitTransform::SetBehaviourTree(const Ref<BehaviourTree>& tree) {
    if (!tree) {
        RemoveBehaviourTree();
        return;
    }
    if (!BehaviourTreeOwner) {
        // The owner component is added for the first tree and kept for later ones, until
        // RemoveBehaviourTree.
        BehaviourTreeOwner = Body->AddComponent<engine::BehaviourTreeOwner>();
    }
    BehaviourTreeOwner->SetTree(tree);
}

void UnitTransform::UpdateBehaviourTree(float time) {
    if (BehaviourTreeOwner) {
        BehaviourTreeOwner->Tick(time);
    }
}

void UnitTransform::RemoveBehaviourTree() {
    if (!BehaviourTreeOwner) {
        return;
    }
    // The component lasts to the end of the frame, and must not restart its tree if the body is reused before that.
    BehaviourTreeOwner->SetTree({});
    Destroy(BehaviourTreeOwner);
    // Cleared at once, so that a SetBehaviourTree in the same frame adds a new component instead
    // of using the one about to go.
    BehaviourTreeOwner = {};
}

}
