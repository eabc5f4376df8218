/*
 * Keeps a list of recent positions of its object and draws a band through them. Each late frame
 * first ages the points and trims the tail, then Follow adds or moves the front one with age 0.
 * _points and _ages run in parallel, so a change to one needs the same change to the other.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

DESCRIBE(TrailRenderer, RibbonRenderer) {
    FIELD(Time);
    FIELD(MinVertexDistance);
    FIELD(Emitting);
    METHOD(Clear);
}

TrailRenderer::TrailRenderer() {
    EndWidth = 0.0f;
}

void TrailRenderer::Clear() {
    _points.clear();
    _ages.clear();
}

int TrailRenderer::PositionCount() const {
    return static_cast<int>(_points.size());
}

Bounds TrailRenderer::WorldBounds() const {
    return BoundsAround(_points);
}

void TrailRenderer::Draw(Painter& painter) {
    if (painter.Sees(WorldBounds())) {
        painter.SetMaterial(&CurrentMaterial());
        painter.SetMatrix({});
        DrawRibbon(painter, _points, false);
    }
}

void TrailRenderer::WhenDisabled() {
    RibbonRenderer::WhenDisabled();
    Clear();
}

void TrailRenderer::EachLateFrame() {
    Age(engine::Time::Delta());
    if (Emitting) {
        Follow(GetTransform().DrawPosition());
    }
}

void TrailRenderer::Age(float seconds) {
    for (float& age : _ages) {
        age += seconds;
    }
    while (!_ages.empty() && _ages.back() > Time) {
        const size_t last = _ages.size() - 1;
        if (last > 0 && _ages[last - 1] < Time) {
            // The tail slides towards the next point instead of dropping a whole piece.
            const float kept = (Time - _ages[last - 1]) / (_ages[last] - _ages[last - 1]);
            // With Time 0.3 and ages 0.25 and 0.35, kept is 0.05 / 0.1 = 0.5: the tail moves
            // halfway and takes age 0.3, which ends the loop.
            _points[last] = Vector3::Lerp(_points[last - 1], _points[last], kept);
            _ages[last] = Time;
        } else {
            _points.pop_back();
            _ages.pop_back();
        }
    }
}

// The first point travels with the object, and is left behind once it is far enough from the second.
void TrailRenderer::Follow(Vector3 position) {
    // A resting object adds nothing, so its points grow old and the band shrinks away.
    if (!_points.empty() && _points[0].IsNear(position)) {
        return;
    }
    // With a distance of 0.1, a front point 0.04 from the second is moved along; at 0.12 it stays
    // and a new one goes before it.
    if (_points.size() < 2 || Vector3::Distance(_points[0], _points[1]) >= MinVertexDistance) {
        _points.insert(_points.begin(), position);
        _ages.insert(_ages.begin(), 0.0f);
    } else {
        _points[0] = position;
        _ages[0] = 0.0f;
    }
}

}
