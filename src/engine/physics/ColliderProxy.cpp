/*
 * Holds the work on a collider's world shapes that is too long for the header: rebuilding them,
 * testing them against others, and the pairs told to ignore each other. Refresh calls
 * RebuildShapes when the transform's version or a stale flag asks for it, and the overlap and gap
 * tests read the Shapes it leaves.
 */
#include "engine/physics/ColliderProxy.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool Lists(const ColliderProxy& proxy, const ColliderProxy& other) {
    return std::ranges::find(proxy.Ignored, Handle<Collider>(other.Owner)) != proxy.Ignored.end();
}

void Unlist(ColliderProxy& proxy, const ColliderProxy& other) {
    // Entries whose collider no longer exists go as well, so the list sheds them whenever a pair
    // is changed.
    std::erase_if(proxy.Ignored, [&](const Handle<Collider>& listed) { return !listed || listed == &other.Owner; });
    proxy.HasIgnored = !proxy.Ignored.empty();
}

}

bool ColliderProxy::Ignores(const ColliderProxy& other) const {
    return Lists(*this, other) || Lists(other, *this);
}

void ColliderProxy::SetIgnored(ColliderProxy& other, bool ignore) {
    // Either side may hold the pair from an earlier call; clearing both first keeps it from being
    // listed twice.
    Unlist(*this, other);
    Unlist(other, *this);
    if (ignore) {
        // The shorter list takes the pair, so that a wall which lets a crowd through stays quick to ask.
        const bool isShorter = Ignored.size() <= other.Ignored.size();
        // With 1 entry here and none in the other, the other keeps the pair; a tie goes to this
        // one.
        ColliderProxy& keeper = isShorter ? *this : other;
        keeper.Ignored.emplace_back(isShorter ? other.Owner : Owner);
        keeper.HasIgnored = true;
    }
}

bool ColliderProxy::Overlaps(const ConvexShape& shape) const {
    return std::ranges::any_of(Shapes, [&](const ConvexShape& own) { return own.Overlaps(shape); });
}

bool ColliderProxy::Overlaps(const ColliderProxy& other) const {
    return std::ranges::any_of(Shapes, [&](const ConvexShape& own) { return other.Overlaps(own); });
}

// The shape needs at least one point, which fills the starting value. Of equal gaps the earlier
// shape's stays.
ShapeGap ColliderProxy::GapFrom(const ConvexShape& shape) const {
    ShapeGap nearest{Math::Infinity, shape.Points[0]};
    for (const ConvexShape& own : Shapes) {
        if (const ShapeGap gap = shape.GapTo(own); gap.Distance < nearest.Distance) {
            nearest = gap;
        }
    }
    return nearest;
}

void ColliderProxy::RebuildShapes() {
    PlacementVersion = Owner.GetTransform().WorldVersion();
    // PlacementVersion covers only the owner's own transform. A proxy that depends on others stays
    // stale, so each Refresh rebuilds it.
    ShapesAreStale = FollowsOtherTransforms;
    FixturesAreStale = true;
    Shapes.clear();
    Owner.AppendWorldShapes(Shapes);

    Rect extent = Shapes.empty() ? Rect() : Shapes[0].Extent();
    for (size_t index = 1; index < Shapes.size(); ++index) {
        extent = extent.Union(Shapes[index].Extent());
    }
    // One infinite or NaN part makes the sum non-finite, so a single test covers all four.
    if (!std::isfinite(extent.X + extent.Y + extent.Width + extent.Height)) {
        // A broken transform takes the collider out of play, and not the solver with it.
        Shapes.clear();
        extent = {};
    }
    Box = {extent.Min(), extent.Max()};
}

}
