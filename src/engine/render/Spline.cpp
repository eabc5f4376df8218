/*
 * Describes splines to the reflection and evaluates the curve between two of their points.
 */
#include "engine/render/Spline.h"

#include "engine/reflect/Describe.h"

namespace engine {

DESCRIBE_ENUM(TangentMode, Linear, Continuous, Broken);

DESCRIBE(SplinePoint) {
    FIELD(Position);
    FIELD(LeftTangent);
    FIELD(RightTangent);
    FIELD(TangentMode);
    FIELD(Height);
    FIELD(Corner);
    FIELD(SpriteIndex);
    type.Shorthand("Position");
}

DESCRIBE(Spline) {
    FIELD(Points);
    FIELD(IsOpenEnded);
}

int Spline::PointCount() const {
    return static_cast<int>(Points.size());
}

int Spline::CurveCount() const {
    // A closed spline has one more curve, from the last point back to the first: four points make
    // four curves closed and three open.
    return PointCount() < 2 ? 0 : PointCount() - (IsOpenEnded ? 1 : 0);
}

Vector3 Spline::Between(int from, int to, float t) const {
    const SplinePoint& start = Points.at(from);
    const SplinePoint& end = Points.at(to);
    // The curve leaves along the start's right tangent and arrives along the end's left.
    return CubicBezier(start.Position, start.Position + start.RightTangent, end.Position + end.LeftTangent,
                       end.Position, t);
}

}
