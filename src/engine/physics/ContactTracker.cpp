/*
 * Finds out which colliders touch in each step and tells their listeners what began, lasts or
 * ended. Update refreshes the proxies, searches around those with an audience, queues reports,
 * sorts them and only then delivers them. A touch is recorded twice, in the listener's Touches and
 * in the other's Watchers, and both records must be added and removed together. To compare a
 * search with the recorded touches, each search takes two fresh numbers and writes them into Mark,
 * so searches must run one after another.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Listeners.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Room for the usual number of contacts, so that meeting one does not allocate.
constexpr size_t UsualContacts = 8;

template <class Listener>
Handle<SceneObject> AudienceOf(const ColliderProxy& proxy) {
    // The collider's own object comes first; that of its body is asked only when it has no such
    // listener. Null means that nobody listens.
    if (proxy.Owner.GetComponent<Listener>()) {
        return proxy.Owner.GetSceneObject();
    }
    return proxy.Body && proxy.Body->GetComponent<Listener>() ? &proxy.Body->GetSceneObject() : nullptr;
}

template <class T>
bool RemoveUnordered(std::vector<T>& list, const T& item) {
    // Searched from the back, because the loops that end touches take the last item each time. The
    // last item fills the gap, so order is not kept.
    const auto found = std::find(list.rbegin(), list.rend(), item);
    if (found == list.rend()) {
        return false;
    }
    *found = list.back();
    list.pop_back();
    return true;
}

/// Settles most of a crowd inside a weapon's range without a look at its shapes.
bool IsWellInside(const Extent& box, const ConvexShape& shape) {
    const Vector2 center = shape.Points[0];
    // The corner of the box farthest from the center decides: with radius 5 around the origin, a
    // box from (2, 2) to (3, 3) gives 18 < 25 and lies inside. A shape without a radius never
    // passes, nor does a box without width, such as that of a collider with no shapes; those go on
    // to the full test.
    const Vector2 farthest{std::max(center.X - box.Min.X, box.Max.X - center.X),
                           std::max(center.Y - box.Min.Y, box.Max.Y - center.Y)};
    return box.Max.X > box.Min.X && farthest.SqrMagnitude() < shape.Radius * shape.Radius;
}

bool HasFullContacts(const ColliderProxy& proxy) {
    return proxy.Body && proxy.Body->Type() == BodyType::Kinematic && proxy.Body->FullKinematicContacts();
}

}

void ContactTracker::Update() {
    RefreshColliders();
    _reports.clear();
    _reports.reserve(_listeners.size() + 256);
    for (ColliderProxy* listener : _listeners) {
        if (listener->Audience[TriggerContact]) {
            SearchTriggers(*listener);
        }
        if (listener->Audience[SolidContact]) {
            SearchCollisions(*listener);
        }
    }
    // The lists are in no lasting order, as removals shuffle them; sorting by serial makes the
    // order of calls independent of that. Ended has the lowest value of Change, as the table in
    // Tell shows, so ends are told before beginnings.
    std::ranges::sort(_reports, {}, [](const Report& report) {
        return std::tuple(report.Change, report.ListenerSerial, report.OtherSerial, report.Kind);
    });
    for (const Report& report : _reports) {
        Deliver(report);
    }
}

void ContactTracker::EndAll(ColliderProxy& proxy) {
    for (const ContactKind kind : {TriggerContact, SolidContact}) {
        // The back is read anew each time, since End removes it and then runs listeners, which may
        // change the lists. The loop finishes because each touch has its matching watcher.
        while (!proxy.Touches[kind].empty()) {
            End(proxy, *proxy.Touches[kind].back(), kind);
        }
    }
    while (!proxy.Watchers.empty()) {
        End(*proxy.Watchers.back().Listener, proxy, proxy.Watchers.back().Kind);
    }
}

void ContactTracker::RefreshColliders() {
    _listeners.clear();
    _colliders.ForEachLoadingAhead(LayerMask::Everything(), [this](ColliderIndex::Entry& entry) {
        ColliderProxy& proxy = *entry.Proxy;
        proxy.Refresh();
        // Only the solver has moved it, together with its fixtures.
        proxy.FixturesAreStale = false;
        entry.Box = proxy.Box;
        if (proxy.AudienceIsStale) {
            FindAudience(proxy);
        }
        if (proxy.HasAudience) {
            _listeners.push_back(&proxy);
        }
    });
}

void ContactTracker::FindAudience(ColliderProxy& proxy) {
    proxy.AudienceIsStale = false;
    proxy.Audience[TriggerContact] = AudienceOf<ITriggerListener>(proxy);
    // A trigger has no use for collision listeners, except while solid touches from before it
    // became one remain: their ends still have to be told.
    proxy.Audience[SolidContact] =
        proxy.IsTrigger && proxy.Touches[SolidContact].empty() ? nullptr : AudienceOf<ICollisionListener>(proxy);
    proxy.HasAudience = proxy.Audience[TriggerContact] || proxy.Audience[SolidContact];
    proxy.Watchers.reserve(UsualContacts);
    for (const ContactKind kind : {TriggerContact, SolidContact}) {
        if (proxy.Audience[kind]) {
            proxy.Touches[kind].reserve(UsualContacts);
            continue;
        }
        // Without an audience this kind is no longer searched, so what is still recorded would
        // never end by itself.
        while (!proxy.Touches[kind].empty()) {
            End(proxy, *proxy.Touches[kind].back(), kind);
        }
    }
}

void ContactTracker::SearchTriggers(ColliderProxy& listener) {
    MarkKnownTouches(listener, TriggerContact);
    size_t lasting = 0;
    _colliders.ForEachNear(HeardLayers(listener), listener.Box, [&](const ColliderIndex::Entry& entry) {
        ColliderProxy& other = *entry.Proxy;
        // One of the two must be a trigger. The check for shapes also guards the access to
        // Shapes[0] below.
        if (!(listener.IsTrigger || entry.IsTrigger) || listener.Shapes.empty() || !listener.Admits(other)) {
            return;
        }
        if (!IsWellInside(entry.Box, listener.Shapes[0]) && !listener.Overlaps(other)) {
            return;
        }
        // Finding the known mark means that the touch is already recorded. Nothing is queued for
        // it, as trigger listeners hear only of entering and leaving.
        if (std::exchange(other.Mark, _foundMark) == _knownMark) {
            ++lasting;
        } else {
            Queue(Change::Began, TriggerContact, listener, {&other});
        }
    });
    // With 5 recorded and 4 found again, one has ended. When the numbers match, the walk over the
    // old touches is saved.
    if (lasting < listener.Touches[TriggerContact].size()) {
        QueueEnded(listener, TriggerContact);
    }
}

void ContactTracker::SearchCollisions(ColliderProxy& listener) {
    _touches.clear();
    Solver::AppendTouches(listener, _touches);
    // Adds pairs in which neither side can be pushed, for a solid listener.
    if (!listener.IsTrigger && !Solver::IsPushable(listener)) {
        AppendKinematicTouches(listener);
    }
    MarkKnownTouches(listener, SolidContact);
    for (const Solver::Touch& touch : _touches) {
        ColliderProxy& other = *touch.Other;
        // The same collider may be in the list several times, once for each touching shape; its
        // first touch is reported and the others are skipped.
        if (other.Mark != _foundMark && listener.CallbackLayers.Contains(other.Layer)) {
            const bool isKnown = std::exchange(other.Mark, _foundMark) == _knownMark;
            Queue(isKnown ? Change::Lasts : Change::Began, SolidContact, listener, touch);
        }
    }
    QueueEnded(listener, SolidContact);
}

void ContactTracker::AppendKinematicTouches(const ColliderProxy& listener) {
    _colliders.ForEachNear(HeardLayers(listener), listener.Box, [&](const ColliderIndex::Entry& entry) {
        ColliderProxy& other = *entry.Proxy;
        // Full contacts on either of the two bodies are enough.
        if (entry.IsTrigger || !(HasFullContacts(listener) || HasFullContacts(other)) || Solver::IsPushable(other) ||
            !listener.Admits(other)) {
            return;
        }
        for (const ConvexShape& shape : listener.Shapes) {
            const ShapeGap gap = other.GapFrom(shape);
            if (gap.Distance <= ConvexShape::Tolerance) {
                // Twice the way from the other's center to the listener's, which is enough for a
                // heading: spans 0 to 2 and 4 to 6 give 2 - 10 = -8. It stands in for the normal
                // when the gap has none.
                const Vector2 apart = listener.Box.Min + listener.Box.Max - other.Box.Min - other.Box.Max;
                const Vector2 normal = gap.Normal != Vector2::Zero ? gap.Normal : Vector2::FromHeading(apart.Heading());
                _touches.push_back({&other, {ContactPoint{gap.Point, normal}}, 1});
            }
        }
    });
}

LayerMask ContactTracker::HeardLayers(const ColliderProxy& listener) const {
    // The matrix and the listener's own choice must both allow a layer.
    return _matrix.Row(listener.Layer) & listener.CallbackLayers;
}

void ContactTracker::MarkKnownTouches(const ColliderProxy& listener, ContactKind kind) {
    // From a _foundMark of 10, known becomes 11 and found 12. Marks left by earlier searches are
    // at most 10, so they match neither and need no reset.
    _knownMark = _foundMark + 1;
    _foundMark += 2;
    for (ColliderProxy* other : listener.Touches[kind]) {
        other->Mark = _knownMark;
    }
}

void ContactTracker::QueueEnded(ColliderProxy& listener, ContactKind kind) {
    for (ColliderProxy* other : listener.Touches[kind]) {
        // A touch that was found again carries the found mark by now. This must run before another
        // search changes the two numbers.
        if (other->Mark == _knownMark) {
            Queue(Change::Ended, kind, listener, {other});
        }
    }
}

void ContactTracker::Queue(Change change, ContactKind kind, ColliderProxy& listener, const Solver::Touch& touch) {
    // The serials are copied now, so that Deliver can tell whether either collider has left the
    // world since.
    _reports.push_back({change, kind, listener.Serial, touch.Other->Serial, &listener, touch});
}

void ContactTracker::Deliver(const Report& report) {
    ColliderProxy& listener = *report.Listener;
    ColliderProxy& other = *report.Touch.Other;
    // Listeners called for earlier reports may have taken a collider out of the world, or out and
    // in again. Either changes its serial, and the report is dropped.
    if (listener.Serial != report.ListenerSerial || other.Serial != report.OtherSerial) {
        return;
    }
    if (report.Change == Change::Ended) {
        End(listener, other, report.Kind);
        return;
    }
    if (report.Change == Change::Began) {
        // Recorded before the listeners are told, so that EndAll finds the touch if they remove
        // one of the colliders during the call.
        listener.Touches[report.Kind].push_back(&other);
        other.Watchers.push_back({&listener, report.Kind});
    }
    Tell(report.Change, report.Kind, listener, report.Touch);
}

void ContactTracker::End(ColliderProxy& listener, ColliderProxy& other, ContactKind kind) {
    // The watcher decides whether the touch still exists: a second End for the same touch finds
    // none and tells nobody. Both records are gone before the listeners run.
    if (RemoveUnordered(other.Watchers, {&listener, kind})) {
        RemoveUnordered(listener.Touches[kind], &other);
        Tell(Change::Ended, kind, listener, {&other});
    }
}

void ContactTracker::Tell(Change change, ContactKind kind, ColliderProxy& listener, const Solver::Touch& touch) {
    Collider& other = touch.Other->Owner;
    if (kind == TriggerContact) {
        const auto call =
            change == Change::Began ? &ITriggerListener::WhenTriggerEntered : &ITriggerListener::WhenTriggerExited;
        TellListeners<ITriggerListener>(listener.Audience[kind],
                                        [&](ITriggerListener& target) { (target.*call)(other); });
        return;
    }
    constexpr std::array Calls = {&ICollisionListener::WhenCollisionExited, &ICollisionListener::WhenCollisionEntered,
                                  &ICollisionListener::WhenCollisionStays};
    // The table is indexed by the value of Change, so its order must follow that enum: ended,
    // began, lasts.
    const auto call = Calls[static_cast<size_t>(change)];
    const Collision collision{listener.Owner, other, touch.Points, touch.PointCount};
    TellListeners<ICollisionListener>(listener.Audience[kind],
                                      [&](ICollisionListener& target) { (target.*call)(collision); });
}

}
