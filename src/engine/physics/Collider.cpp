/*
 * Keeps a collider's proxy, on which the physics world and its solver work, in step with the
 * component's fields and its place in the scene. A change of shape only marks the proxy stale, and
 * the queries here refresh it before they read it. Filter settings are copied by ApplyFilter while
 * the collider runs. Reattach decides whether the proxy is in the world and which body it has, so
 * it follows every change of enabled state, parent or described fields.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace engine {

DESCRIBE(Collider, Component) {
    FIELD(_isTrigger);
    FIELD(_offset);
    FIELD(_excludeLayers);
    FIELD(_callbackLayers);
    FIELD(_friction);
    FIELD(_bounciness);
    FIELD(_usedByComposite);
}

Collider::Collider() : _proxy(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    ApplyFilter();
}

void Collider::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider::SetExcludeLayers(LayerMask layers) {
    _excludeLayers = layers;
    ApplyFilter();
}

void Collider::SetCallbackLayers(LayerMask layers) {
    _callbackLayers = layers;
    _proxy->CallbackLayers = layers;
}

int Collider::Layer() const {
    return GetSceneObject().Layer();
}

Handle<PhysicsBody> Collider::AttachedBody() const {
    // While the collider is not running, the body found need not be running either.
    return _isRunning ? RunningBody() : GetComponentInParent<PhysicsBody>();
}

Bounds Collider::Bounds() const {
    _proxy->Refresh();
    const float depth = GetTransform().Position().Z;
    return engine::Bounds::FromMinMax(Vector3(_proxy->Box.Min, depth), Vector3(_proxy->Box.Max, depth));
}

bool Collider::OverlapPoint(Vector2 point) const {
    _proxy->Refresh();
    // The box test is cheap and spares distant points the exact one. The point is treated as a
    // circle of radius zero.
    return _proxy->Box.Meets({point, point}) && _proxy->Overlaps(ConvexShape::Circle(point, 0.0f));
}

Vector2 Collider::ClosestPoint(Vector2 point) const {
    _proxy->Refresh();
    const ShapeGap gap = _proxy->GapFrom(ConvexShape::Circle(point, 0.0f));
    // A point that touches the shape within the tolerance is its own closest point.
    return gap.Distance <= ConvexShape::Tolerance ? point : gap.Point;
}

void Collider::WhenFieldsChanged() {
    // It is not known which field changed, so everything is brought up to date; Reattach covers
    // the filter through ApplyFilter.
    ShapeChanged();
    Reattach();
}

void Collider::ShapeChanged() {
    _proxy->ShapesAreStale = true;
    Solver::Revisit(*_proxy);
}

void Collider::WhenEnabled() {
    _isRunning = true;
    Reattach();
}

void Collider::WhenDisabled() {
    _isRunning = false;
    Reattach();
}

void Collider::WhenParentChanged() {
    Reattach();
}

void Collider::WhenLayerChanged() {
    ApplyFilter();
}

void Collider::WhenComponentsChanged() {
    _proxy->AudienceIsStale = true;
}

void Collider::AppendWorldShapes(std::vector<ConvexShape>& shapes) const {
    const Matrix4& world = GetTransform().WorldMatrix();
    // The axes are the first two matrix columns without Z, so they carry rotation and scale: an
    // unrotated object scaled by 2 along X gives a first axis of (2, 0).
    const Plane plane{world.TransformPoint(Vector3(_offset)).XY(),
                      {world.At(0, 0), world.At(1, 0)},
                      {world.At(0, 1), world.At(1, 1)}};
    AppendShapes(shapes, plane);
}

Handle<PhysicsBody> Collider::RunningBody() const {
    Handle<PhysicsBody> body = GetComponentInParent<PhysicsBody>();
    // Goes on from the parent of a body that is not running, as a search from the body's own
    // object would find it again.
    while (body && !body->_isRunning) {
        const Handle<Transform> parent = body->GetTransform().Parent();
        body = parent ? parent->GetComponentInParent<PhysicsBody>() : nullptr;
    }
    return body;
}

void Collider::Reattach() {
    const Handle<PhysicsBody> body = _isRunning ? RunningBody() : nullptr;
    // A missing body does not keep a collider out of the world; a body that is not simulated does.
    if (!_isRunning || _usedByComposite || (body && !body->Simulated())) {
        if (_proxy->IsInWorld()) {
            PhysicsWorld::Get().Leave(*_proxy);
        }
        return;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    if (_proxy->Body != body.Get()) {
        // Done while the proxy still names the body that it is leaving.
        world.Solver.RemoveFixtures(*_proxy);
        _proxy->Body = body.Get();
    }
    _proxy->AudienceIsStale = true;
    // Comes before Enter, so that a proxy new to the world enters with its current layer and
    // flags.
    ApplyFilter();
    if (!_proxy->IsInWorld()) {
        world.Enter(*_proxy);
    }
}

void Collider::ApplyFilter() {
    if (!_isRunning) {
        return;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    ColliderProxy& proxy = *_proxy;
    // Compares with the value last applied, so it must precede the assignment to the proxy below.
    if (proxy.IsTrigger != _isTrigger) {
        world.Solver.RemoveFixtures(proxy);
        proxy.AudienceIsStale = true;
    }
    // Taken out before its layer and flags change and added again afterwards, so that the set does
    // not hold the proxy while they are being rewritten.
    if (proxy.IsInWorld()) {
        world.Colliders.Remove(proxy);
    }
    // The mask keeps the layer below Count, which works only for a power of two.
    proxy.Layer = Layer() & (Layers::Count - 1);
    proxy.IsTrigger = _isTrigger;
    proxy.ExcludeLayers = _excludeLayers;
    proxy.CallbackLayers = _callbackLayers;
    if (proxy.IsInWorld()) {
        world.Colliders.Add(proxy);
        Solver::Refilter(proxy);
        // A trigger that has become solid needs fixtures.
        Solver::Revisit(proxy);
    }
}

}
