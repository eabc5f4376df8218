/*
 * Translates a collider's convex shapes into Box2D fixtures on its Host. Discs become circles,
 * segments become edges or a box with two round ends, and larger hulls become polygons. Each
 * fixture goes through AddFixture, which stores the proxy's address in it; ProxyOf reads that
 * address back.
 */
#include "engine/physics/Fixtures.h"

#include "engine/physics/Box2DVectors.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

namespace {

void AddFixture(ColliderProxy& proxy, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    // Box2D mixes two frictions by the square root of their product, so a negative one must not
    // get in.
    definition.friction = std::max(proxy.Friction(), 0.0f);
    definition.restitution = proxy.Bounciness();
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&proxy);
    // CreateFixture copies the shape, so the callers may pass a local one. Fixtures are only
    // appended here: a second call to CreateFixtures adds a second set.
    proxy.Fixtures.push_back(proxy.Host->CreateFixture(&definition));
}

void AddCircle(ColliderProxy& proxy, Vector2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    circle.m_radius = radius;
    AddFixture(proxy, circle);
}

/// Filled in by hand, because b2PolygonShape::Set aborts on a sliver.
void AddPolygon(ColliderProxy& proxy, ConvexShape shape) {
    auto& points = shape.Points;
    const float turn = Vector2::Cross(points[1] - points[0], points[2] - points[1]);
    // The first two sides lie almost on one line, so the shape gets no fixture.
    if (std::abs(turn) < b2_linearSlop * b2_linearSlop) {
        return;
    }
    // Box2D wants the corners counter-clockwise, and the sign of the normals below relies on that
    // too. Only the first Count points are turned round, so that a triangle's unused fourth stays
    // out.
    if (turn < 0.0f) {
        std::reverse(points.begin(), points.begin() + shape.Count);
    }
    b2PolygonShape polygon;
    polygon.m_count = shape.Count;
    for (int index = 0; index < shape.Count; ++index) {
        const Vector2 side = points[(index + 1) % shape.Count] - points[index];
        polygon.m_vertices[index] = ToBox2D(points[index]);
        polygon.m_normals[index] = ToBox2D(-side.Perpendicular().Normalized());
        polygon.m_centroid += ToBox2D(points[index] / static_cast<float>(shape.Count));
    }
    AddFixture(proxy, polygon);
}

void AddSegment(ColliderProxy& proxy, Vector2 from, Vector2 to, float radius) {
    if (radius > b2_polygonRadius) {
        // Box2D surrounds a polygon with a skin of b2_polygonRadius, so the box is made narrower
        // by that much and its sides end flush with the circles.
        const Vector2 side = (to - from).Normalized().Perpendicular() * (radius - b2_polygonRadius);
        AddPolygon(proxy, {{from - side, to - side, to + side, from + side}, 4});
        AddCircle(proxy, from, radius);
        AddCircle(proxy, to, radius);
    } else if (Vector2::Distance(from, to) > b2_linearSlop) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox2D(from), ToBox2D(to));
        AddFixture(proxy, edge);
    }
}

}

void CreateFixtures(ColliderProxy& proxy) {
    for (const ConvexShape& shape : proxy.FixtureShapes) {
        if (shape.Count == 1) {
            AddCircle(proxy, shape.Points[0], shape.Radius);
        } else if (shape.Count == 2) {
            AddSegment(proxy, shape.Points[0], shape.Points[1], shape.Radius);
        } else {
            AddPolygon(proxy, shape);
        }
    }
}

ColliderProxy& ProxyOf(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
}

}
