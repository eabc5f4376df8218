/*
 * Build turns the spline into samples, then makes the fill and the edge from them, and last the
 * bounds from the finished vertices. Each part appends its vertices and indices to the shared
 * geometry and closes with a segment that holds its sprite and both counts. Indices start from 0
 * in each segment, so they are relative to its first vertex.
 */
#include "engine/render/ShapeMesher.h"

#include "engine/math/Math.h"
#include "engine/math/Triangulation.h"
#include "engine/render/Ribbon.h"

#include <algorithm>

namespace engine {

ShapeMesher::ShapeMesher(const SpriteShape& shape, ShapeGeometry& geometry) : _shape(shape), _geometry(geometry) {}

void ShapeMesher::Build() {
    Resample();
    if (_samples.empty()) {
        return;
    }
    if (_shape.FillSprite && !_shape.Spline.IsOpenEnded) {
        AddFill(*_shape.FillSprite);
    }
    AddEdge();
    _geometry.Bounds = {_samples[0].Position, {}};
    for (const MeshVertex& vertex : _geometry.Vertices) {
        _geometry.Bounds.Encapsulate(vertex.Position);
    }
}

void ShapeMesher::Resample() {
    const Spline& spline = _shape.Spline;
    for (int curve = 0; curve < spline.CurveCount(); ++curve) {
        const int next = (curve + 1) % spline.PointCount();
        const SplinePoint& from = spline.Points[curve];
        const SplinePoint& to = spline.Points[next];
        const bool isStraight = from.RightTangent == Vector3::Zero && to.LeftTangent == Vector3::Zero;
        // A detail of 16 gives 15 steps, with t from 0 to 14/15. The end of a curve is left out
        // because the next one starts there. A straight curve needs just its start.
        const int steps = isStraight ? 1 : std::max(_shape.SplineDetail - 1, 1);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float height = Math::Lerp(from.Height, to.Height, t);
            _samples.push_back({spline.Between(curve, next, t), height, step > 0 || from.Corner, from.SpriteIndex});
        }
    }
    if (spline.IsOpenEnded && !_samples.empty()) {
        // No curve starts at the last point of an open spline, so it is added here. Its sprite
        // index goes unused, as no piece of the edge begins there.
        _samples.push_back({spline.Points.back().Position, spline.Points.back().Height});
    }
}

void ShapeMesher::AddFill(const Sprite& sprite) {
    std::vector<Vector2> outline;
    for (const Sample& sample : _samples) {
        outline.push_back(sample.Position.XY());
    }
    int count = 0;
    for (const Vector2 corner : TriangulateOutline(std::move(outline))) {
        // Corners are not shared between triangles, so vertices and indices are equal in number.
        // Dividing by the sprite's size repeats it at its own scale: with a width of 2, x = 5
        // gives u = 2.5.
        _geometry.Vertices.push_back({Vector3(corner), Vector3::Back, corner / sprite.Size()});
        _geometry.Indices.push_back(count++);
    }
    _geometry.Segments.push_back({ShapeGeometry::Fill, count, count});
}

void ShapeMesher::AddEdge() {
    // A closed outline has one piece more than an open one, from the last sample back to the
    // first.
    const int pieces = static_cast<int>(_samples.size()) - (_shape.Spline.IsOpenEnded ? 1 : 0);
    const int spriteCount = static_cast<int>(_shape.EdgeSprites.size());
    for (int first = 0, last = 1; last <= pieces && spriteCount > 0; ++last) {
        // Sprites 0, 0, 1, 1 on a closed outline make the runs 0 to 2 and 2 to 4. Both have
        // vertices of their own at sample 2, where the texture changes.
        if (last == pieces || SampleAt(last).SpriteIndex != SampleAt(first).SpriteIndex) {
            AddEdgeRun(first, last, std::clamp(SampleAt(first).SpriteIndex, 0, spriteCount - 1));
            first = last;
        }
    }
}

void ShapeMesher::AddEdgeRun(int first, int last, int spriteIndex) {
    const Vector2 spriteSize = _shape.EdgeSprites[spriteIndex]->Size();
    const float width = _shape.EdgeWidth > 0.0f ? _shape.EdgeWidth : spriteSize.Y;
    // Keeps the sprite's proportions: a 2 x 1 sprite on an edge 0.5 wide repeats once per unit.
    // The samples' heights widen the band without changing this.
    const float repeatsPerUnit = spriteSize.Y / (spriteSize.X * width);
    float walked = 0.0f;
    for (int index = first; index <= last; ++index) {
        const Sample& sample = SampleAt(index);
        const Vector2 incoming = (sample.Position - SampleAt(index - 1).Position).XY();
        const Vector2 outgoing = (SampleAt(index + 1).Position - sample.Position).XY();
        const Vector3 side(Ribbon::SideOffset(incoming, outgoing, sample.Mitres) * (width * sample.Height));
        _geometry.Vertices.push_back({sample.Position - side, Vector3::Back, {walked * repeatsPerUnit, 0.0f}});
        _geometry.Vertices.push_back({sample.Position + side, Vector3::Back, {walked * repeatsPerUnit, 1.0f}});
        // Added after the vertices are stored, so that the run starts at u = 0.
        walked += outgoing.Magnitude();
        if (index < last) {
            const auto at = static_cast<uint32_t>(2 * (index - first));
            // Each sample stores its right vertex, then its left, so at + 2 and at + 3 belong to
            // the next one. A run of 3 pieces has 18 indices and 8 vertices.
            _geometry.Indices.insert(_geometry.Indices.end(), {at, at + 1, at + 3, at + 3, at + 2, at});
        }
    }
    _geometry.Segments.push_back({spriteIndex, 6 * (last - first), 2 * (last - first + 1)});
}

const ShapeMesher::Sample& ShapeMesher::SampleAt(int index) const {
    const int count = static_cast<int>(_samples.size());
    // AddEdgeRun asks for one sample beyond either end of its run, so indices from -1 to count + 1
    // must work here.
    return _samples[_shape.Spline.IsOpenEnded ? std::clamp(index, 0, count - 1) : (index + count) % count];
}

}
