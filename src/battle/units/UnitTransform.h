#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace engine {
class BehaviourTree;
class BehaviourTreeOwner;
class CircleCollider;
class Collider;
class Component;
class SceneItem;
class Transform;
class Tween;
struct Collision;
}

namespace game {

class FloatDampedValue;
class OnCollisionEnter2DDelegate;
class OnCollisionExit2DDelegate;
class OnCollisionStay2DDelegate;
class Unit;
class UnitRigidbody;
class UnitView;
struct CollidersGeometryCache;

/// Where a unit is and how large: wraps its physics body, its view and its behaviour tree.
/// One made by the constructor has no body, as for a hero whose stats are only calculated.
///
/// It starts on a cache line, and what the battle reads of it in every step comes first: line 0 holds what the units'
/// logic reads and the placement that each step brings up to the body, line 1 the facing and the body, which the
/// units' move and that pass read too.
class alignas(64) UnitTransform final : public virtual Object {
public:
    Vector2 Position;        ///< Of the body, as of the last physics step.
    Vector2 TargetPosition;  ///< What attackers aim at: Position + HitOffset.
    Vector2 HitOffset;
    Handle<UnitView> View;
    Handle<engine::BehaviourTreeOwner> BehaviourTreeOwner;
    float FacingDirection = 1.0f;  ///< 1 for right, -1 for left.

private:
    /// The body's own, reached without its holder: several are read or written every step.
    Handle<PhysicsBody> _rigidbody;

public:
    Handle<Component> RoutinesOwner;  ///< Its routines stop when the unit dies.
    Handle<UnitRigidbody> Body;
    float ColliderSize = 0.0f;  ///< The radius now: Size times the final size multiplier.
    Vector2 ColliderOffset;
    float ViewScale = 1.0f;
    float Size = 0.0f;
    Vector2 HitSize;
    float SizeMultiplier = 1.0f;

    UnitTransform();

    /// The pool of standard bodies lasts from the one call to the other.
    static void InitBattle(Handle<Transform> spawnedRoot);
    static void DisposeBattle();

    /// On a standard body from the pool.
    static Ref<UnitTransform> Create();
    static Ref<UnitTransform> Create(UnitRigidbody& body);

    /// A copy of the template on the body, at its view offset.
    template <class T>
    Handle<T> Instantiate(const Handle<T>& original) {
        return Cast<T>(InstantiateItem(*original));
    }

    /// Parents it to the body, or to the body's descendant of that name.
    void Attach(Transform& transform, std::string_view childName = {});

    void Activate(Unit& unit, Vector2 position);
    void Deactivate();
    void ReturnToPool();
    void DisposeRigidbody();

    /// Copies the body's position, after each physics step.
    void SyncPosition();
    /// Start loading what SyncPosition reads, a walk over the crowd ahead of it: first the body, then, once that has
    /// arrived, the body's placement.
    void PrefetchBody() const;
    void PrefetchBodyPlacement() const;
    void Teleport(Vector2 position);
    void SetVelocity(Vector2 velocity);
    void MovePosition(Vector2 position);
    void SetKinematic();
    void EnableFullKinematicContacts();
    void DisableSolidCollider();
    void SetInfiniteMass();
    void ResetMass();
    BodyConstraints Constraints() const;
    void SetConstraints(BodyConstraints constraints);
    bool Simulated() const;
    void SetSimulated(bool simulated);
    void SetRightDirection(Vector2 direction);
    Handle<CircleCollider> GetCollider() const;
    const CollidersGeometryCache& CollidersGeometry() const;
    void IgnoreCollision(const std::vector<Handle<engine::Collider>>& colliders, bool ignore);

    /// The body reports contacts only once one of these has been asked for. ReturnToPool drops the subscribers.
    Event<const Collision&>& OnCollisionEnter();
    Event<const Collision&>& OnCollisionStay();
    Event<const Collision&>& OnCollisionExit();

    /// Never negative.
    float GetFinalSizeMultiplier() const { return std::max(0.0f, SizeMultiplier + _animatedAddSizeMultiplier); }
    void SetSize(float size);
    void SetColliderOffset(Vector2 offset);
    /// Does nothing on a body without a hit trigger.
    void SetHitSize(Vector2 size, Vector2 offset);
    void SetView(Handle<UnitView> view);
    void SetViewScale(float scale);
    void AddSizeMultiplier(float add);
    void AddSizeMultiplierAnimated(float add, float duration);
    void UpdateColliderRadius();
    void UpdateHitTriggerSize();
    void UpdateViewSize();
    void UpdateWeaponsSize();
    void UpdateUISize();
    void UpdateAllSizes();

    /// Faces right when x is above 0, else left; then tilts the view.
    void SetFacingDirection(float x);
    void RotateTowardsDirection();
    /// The view's tilt, in degrees.
    float DirectionAngle() const;

    /// None removes the tree.
    void SetBehaviourTree(const Ref<BehaviourTree>& tree);
    void UpdateBehaviourTree(float time);
    void RemoveBehaviourTree();

private:
    Handle<SceneItem> InstantiateItem(SceneItem& original);
    void SetCachedPosition(Vector2 position);
    Vector3 ViewSize() const;
    void KillSizeTween();
    void DropCollisionSubscribers();

    Handle<Transform> _weaponsHolder;
    Vector3 _weaponsSize;
    Handle<Transform> _uiHolder;
    Vector3 _uiSize;
    float _animatedAddSizeMultiplier = 0.0f;
    float _targetAnimatedAddSizeMultiplier = 0.0f;
    Ref<Tween> _sizeTween;
    Ref<FloatDampedValue> _angle;  ///< The tilt of the view.
    Ref<FloatDampedValue> _scale;  ///< Its vertical stretch.
    Handle<OnCollisionStay2DDelegate> _collisionStayDelegate;
    Handle<OnCollisionEnter2DDelegate> _collisionEnterDelegate;
    Handle<OnCollisionExit2DDelegate> _collisionExitDelegate;
};

}
