#include "engine/physics/Solver.h"

#include "engine/math/Math.h"
#include "engine/physics/Box2DVectors.h"
#include "engine/physics/Fixtures.h"
#include "engine/physics/Physics.h"
#include "engine/scene/MovedTransforms.h"
#include "engine/scene/SceneObject.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

namespace {

constexpr float LightestMass = 1e-4f;
/// Every body turns as a disc one unit across would.
constexpr float InertiaPerMass = 0.125f;

/// Asks the layer matrix and the colliders whether a pair may touch.
class PairFilter final : public b2ContactFilter {
public:
    explicit PairFilter(const LayerMatrix& matrix) : _matrix(matrix) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const ColliderProxy& a = ProxyOf(*fixtureA);
        const ColliderProxy& b = ProxyOf(*fixtureB);
        return _matrix.Row(a.Layer).Contains(b.Layer) && a.Admits(b);
    }

private:
    const LayerMatrix& _matrix;
};

bool Has(const PhysicsBody& body, BodyConstraints flags) {
    return (body.Constraints() | flags) == body.Constraints();
}

bool IsFinite(Vector2 vector) {
    return std::isfinite(vector.SqrMagnitude());
}

Vector2 FreeAxes(const PhysicsBody& body) {
    return {Has(body, BodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            Has(body, BodyConstraints::FreezePositionY) ? 0.0f : 1.0f};
}

/// Box2D cannot pin a dynamic body, so one that is frozen on both axes is simulated as a kinematic one.
b2BodyType SimulatedType(const PhysicsBody& body) {
    if (body.Type() == BodyType::Static) {
        return b2_staticBody;
    }
    return body.Type() == BodyType::Kinematic || Has(body, BodyConstraints::FreezePosition) ? b2_kinematicBody
                                                                                            : b2_dynamicBody;
}

void ForgetFixtures(ColliderProxy& proxy) {
    proxy.Host = nullptr;
    proxy.Fixtures.clear();
    proxy.FixtureShapes.clear();
    proxy.FixturesAreStale = true;
    Solver::Revisit(proxy);
}

/// The order in which the world's index lists the colliders, which is the order their fixtures are made in.
bool IsListedBefore(const ColliderProxy* first, const ColliderProxy* second) {
    return std::tuple(first->Layer, first->IndexSlot) < std::tuple(second->Layer, second->IndexSlot);
}

bool HasBodyAbove(const Transform& transform) {
    const Handle<Transform> parent = transform.Parent();
    return parent && parent->GetComponentInParent<PhysicsBody>();
}

bool HasBodyBelow(const Transform& transform) {
    return std::ranges::any_of(transform.Children(), [](const Transform* child) {
        return child->GetComponent<PhysicsBody>() || HasBodyBelow(*child);
    });
}

}

Solver::Solver(const LayerMatrix& matrix) : _filter(std::make_unique<PairFilter>(matrix)) {
    Renew();
}

void Solver::Renew() {
    _world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    _world->SetContactFilter(_filter.get());
    // A sleeping body would miss a wall that appears over it, and report no lasting contacts.
    _world->SetAllowSleeping(false);
}

void Solver::RenewWhenEmpty() {
    // An emptied world still numbers new proxies from the ones it freed, and that numbering orders the pairs it
    // finds; a new one solves the next scene as if nothing had come before it.
    if (_world->GetBodyCount() == 0) {
        Renew();
    }
}

Solver::~Solver() = default;

void Solver::AddBody(PhysicsBody& body) {
    const b2BodyDef definition;
    body._solverSlot = static_cast<int>(_entries.size());
    body._settingsChanged = true;
    _entries.push_back({&body, _world->CreateBody(&definition), {}, 0.0f, body.GetTransform().WorldVersion() - 1});
    // Listed, so that the next step reads its placement.
    MovedTransforms::Watch(body.GetTransform());
    _readsEveryPlacement = _readsEveryPlacement || HasBodyBelow(body.GetTransform());
}

void Solver::RemoveBody(PhysicsBody& body) {
    Entry& entry = _entries[body._solverSlot];
    for (b2Fixture* fixture = entry.Simulation->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        ForgetFixtures(ProxyOf(*fixture));
    }
    _world->DestroyBody(entry.Simulation);
    entry = _entries.back();
    entry.Body->_solverSlot = body._solverSlot;
    _entries.pop_back();
    body._solverSlot = -1;
    RenewWhenEmpty();
}

void Solver::RemoveFixtures(ColliderProxy& proxy) {
    if (proxy.Host && proxy.OwnsHost) {
        _world->DestroyBody(proxy.Host);
        ForgetFixtures(proxy);
        RenewWhenEmpty();
        return;
    }
    if (proxy.Host) {
        for (b2Fixture* fixture : proxy.Fixtures) {
            proxy.Host->DestroyFixture(fixture);
        }
        // Box2D has just dropped the mass.
        proxy.Body->_settingsChanged = true;
    }
    ForgetFixtures(proxy);
}

void Solver::Refilter(ColliderProxy& proxy) {
    for (b2Fixture* fixture : proxy.Fixtures) {
        fixture->Refilter();
    }
}

void Solver::Revisit(const ColliderProxy& proxy) {
    if (proxy.IsInWorld() && !proxy.IsTrigger) {
        MovedTransforms::Watch(proxy.Owner.GetTransform());
    }
}

void Solver::Step(float seconds) {
    TakeMoved();
    for (size_t index = 0; index < _entries.size(); ++index) {
        LoadAhead(index, _readsEveryPlacement);
        Entry& entry = _entries[index];
        if (std::exchange(entry.IsListed, false) || _readsEveryPlacement) {
            ReadPlacement(entry);
        }
        ApplySettings(entry);
        ApplyVelocity(entry, seconds);
    }
    UpdateListedFixtures();
    // By itself Box2D would look for the pairs of a changed filter or body type only after the step.
    const_cast<b2ContactManager&>(_world->GetContactManager()).FindNewContacts();
    _world->Step(seconds, Physics::VelocityIterations, Physics::PositionIterations);
    // The contact tracker brings every collider up to these moves right after the step.
    const MovedTransforms::Unheard ownMoves;
    for (size_t index = 0; index < _entries.size(); ++index) {
        LoadAhead(index, true);
        WriteBack(_entries[index]);
    }
}

/// Since the contact tracker's refresh after the last step, only the bodies and solid colliders at or below a
/// transform that game code moved, and the colliders listed by Revisit, can stand elsewhere than their transforms.
void Solver::TakeMoved() {
    MovedTransforms::TakeList(_moved);
    _solidsToCheck.clear();
    for (const Handle<Transform>& moved : _moved) {
        if (Transform* transform = moved.Get()) {
            MovedTransforms::ForEachWatchedBelow(*transform, [this](Transform& node) { ListMoved(node); });
        }
    }
}

void Solver::ListMoved(Transform& transform) {
    for (const Ref<Component>& component : transform.GetSceneObject().Components()) {
        if (const PhysicsBody* body = Cast<PhysicsBody>(component.Get())) {
            ListBody(*body);
        }
        const Collider* collider = Cast<Collider>(component.Get());
        if (!collider) {
            continue;
        }
        ColliderProxy& proxy = ColliderProxy::Of(*collider);
        if (proxy.IsInWorld() && !proxy.IsTrigger) {
            _solidsToCheck.push_back(&proxy);
        }
    }
}

void Solver::ListBody(const PhysicsBody& body) {
    if (body._solverSlot < 0) {
        return;
    }
    _entries[body._solverSlot].IsListed = true;
    _readsEveryPlacement = _readsEveryPlacement || HasBodyAbove(body.GetTransform());
}

/// After the bodies have taken their placements, which their fixtures' shapes are made relative to.
void Solver::UpdateListedFixtures() {
    std::ranges::sort(_solidsToCheck, IsListedBefore);
    const auto [end, last] = std::ranges::unique(_solidsToCheck);
    _solidsToCheck.erase(end, last);
    for (ColliderProxy* proxy : _solidsToCheck) {
        UpdateFixtures(*proxy);
        if (proxy->FollowsOtherTransforms) {
            // Its members can move without its own transform.
            Revisit(*proxy);
        }
    }
}

void Solver::LoadAhead(size_t index, bool withPlacement) const {
    // The transform's address is read from the body, which the first stage has started to load.
    if (index + BodyDistance < _entries.size()) {
        const Entry& ahead = _entries[index + BodyDistance];
        __builtin_prefetch(ahead.Body, 1);
        __builtin_prefetch(ahead.Simulation, 1);
    }
    if (withPlacement && index + TransformDistance < _entries.size()) {
        _entries[index + TransformDistance].Body->GetTransform().PrefetchPlacement();
    }
}

void Solver::AppendTouches(const ColliderProxy& proxy, std::vector<Touch>& touches) {
    for (b2ContactEdge* edge = proxy.Host ? proxy.Host->GetContactList() : nullptr; edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        if (!contact.IsTouching()) {
            continue;
        }
        ColliderProxy& first = ProxyOf(*contact.GetFixtureA());
        ColliderProxy& second = ProxyOf(*contact.GetFixtureB());
        if (&first != &proxy && &second != &proxy) {
            continue;
        }
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        const Vector2 normal = FromBox2D(&first == &proxy ? -manifold.normal : manifold.normal);
        Touch touch{&first == &proxy ? &second : &first, {}, contact.GetManifold()->pointCount};
        for (int index = 0; index < touch.PointCount; ++index) {
            touch.Points[index] = {FromBox2D(manifold.points[index]), normal};
        }
        touches.push_back(touch);
    }
}

bool Solver::IsPushable(const ColliderProxy& proxy) {
    return proxy.Body && SimulatedType(*proxy.Body) == b2_dynamicBody;
}

void Solver::ReadPlacement(Entry& entry) {
    const Transform& transform = entry.Body->GetTransform();
    if (transform.WorldVersion() == entry.PlacementVersion) {
        return;
    }
    // The angle is not copied: a turned transform shows as a change in the shapes of the colliders.
    entry.PlacementVersion = transform.WorldVersion();
    const Vector2 position = transform.Position2D();
    if (IsFinite(position) && position != entry.Position) {
        entry.Position = position;
        entry.Simulation->SetTransform(ToBox2D(position), entry.Angle);
    }
}

void Solver::ApplySettings(Entry& entry) {
    PhysicsBody& body = *entry.Body;
    if (!std::exchange(body._settingsChanged, false)) {
        return;
    }
    b2Body& simulation = *entry.Simulation;
    simulation.SetType(SimulatedType(body));
    simulation.SetAwake(true);
    simulation.SetFixedRotation(Has(body, BodyConstraints::FreezeRotation));
    simulation.SetLinearDamping(std::max(0.0f, body._damping));
    const float mass = std::isfinite(body._mass) ? std::max(body._mass, LightestMass) : 1.0f;
    const b2MassData massData{mass, b2Vec2(0.0f, 0.0f), mass * InertiaPerMass};
    simulation.SetMassData(&massData);
}

void Solver::ApplyVelocity(Entry& entry, float seconds) {
    const PhysicsBody& body = *entry.Body;
    const Vector2 velocity = body._hasMoveTarget ? (body._moveTarget - entry.Position) / seconds : body._velocity;
    entry.Simulation->SetLinearVelocity(ToBox2D(IsFinite(velocity) ? velocity * FreeAxes(body) : Vector2::Zero));
    const bool turns = !Has(body, BodyConstraints::FreezeRotation) && std::isfinite(body._angularVelocity);
    entry.Simulation->SetAngularVelocity(turns ? body._angularVelocity * Math::DegreesToRadians : 0.0f);
}

void Solver::WriteBack(Entry& entry) {
    KeepConstraints(entry);
    PhysicsBody& body = *entry.Body;
    const b2Body& simulation = *entry.Simulation;
    if (!std::exchange(body._hasMoveTarget, false)) {
        body._velocity = FromBox2D(simulation.GetLinearVelocity()) * FreeAxes(body);
    }
    body._angularVelocity = simulation.GetAngularVelocity() * Math::RadiansToDegrees;

    Transform& transform = body.GetTransform();
    const Vector2 position = FromBox2D(simulation.GetPosition());
    const float turn = simulation.GetAngle() - entry.Angle;
    if (position == entry.Position && turn == 0.0f) {
        return;
    }
    if (turn != 0.0f) {
        transform.SetRotation((Quaternion::AroundZ(turn * Math::RadiansToDegrees) * transform.Rotation()).Normalized());
    }
    transform.SetPosition2D(position);
    entry.Position = position;
    entry.Angle = simulation.GetAngle();
    entry.PlacementVersion = transform.WorldVersion();
}

/// Undoes what contacts did along a frozen axis, and lands a kinematic move exactly, however long it is.
void Solver::KeepConstraints(Entry& entry) {
    const PhysicsBody& body = *entry.Body;
    const bool lands = body._hasMoveTarget && body._type == BodyType::Kinematic && IsFinite(body._moveTarget);
    const Vector2 freeAxes = FreeAxes(body);
    if (!lands && freeAxes.X == freeAxes.Y) {
        return;
    }
    const Vector2 reached = lands ? body._moveTarget : FromBox2D(entry.Simulation->GetPosition());
    const Vector2 allowed = reached * freeAxes + entry.Position * (Vector2::One - freeAxes);
    entry.Simulation->SetTransform(ToBox2D(allowed), entry.Simulation->GetAngle());
}

void Solver::UpdateFixtures(ColliderProxy& proxy) {
    proxy.Refresh();
    if (!proxy.FixturesAreStale) {
        return;
    }
    _localShapes = proxy.Shapes;
    if (proxy.Body) {
        const b2Body& simulation = *_entries[proxy.Body->_solverSlot].Simulation;
        for (ConvexShape& shape : _localShapes) {
            for (Vector2& point : shape.Points) {
                point = FromBox2D(simulation.GetLocalPoint(ToBox2D(point)));
            }
        }
    }
    if (!std::ranges::equal(_localShapes, proxy.FixtureShapes, &ConvexShape::Resembles)) {
        RemoveFixtures(proxy);
        GiveHost(proxy);
        proxy.FixtureShapes = _localShapes;
        CreateFixtures(proxy);
    }
    if (proxy.Fixtures.empty()) {
        // RemoveBody finds the colliders of a host by their fixtures.
        RemoveFixtures(proxy);
    }
    if (proxy.Body) {
        ApplySettings(_entries[proxy.Body->_solverSlot]);
    }
    proxy.FixturesAreStale = false;
}

void Solver::GiveHost(ColliderProxy& proxy) {
    const b2BodyDef staticBody;
    proxy.OwnsHost = !proxy.Body;
    proxy.Host = proxy.Body ? _entries[proxy.Body->_solverSlot].Simulation : _world->CreateBody(&staticBody);
}

}
