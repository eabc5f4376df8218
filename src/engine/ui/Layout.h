#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

#include <optional>

namespace engine {

class RectTransform;
class SceneItem;

enum class Axis { Horizontal, Vertical };

inline float Along(Vector2 vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.X : vector.Y;
}

/// The vector with its part along the axis replaced.
inline Vector2 WithAlong(Vector2 vector, Axis axis, float value) {
    return axis == Axis::Horizontal ? Vector2{value, vector.Y} : Vector2{vector.X, value};
}

/// The room that an element wants along one axis.
struct LayoutSize {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;  ///< Its weight when spare room is shared out.
};

/// A component that knows the size of its object's content. Heights are asked for after widths have been set.
class ILayoutSource : public virtual Object {
public:
    virtual std::optional<LayoutSize> Measure(Axis axis) = 0;
    /// Of several sources on one object, the highest that has an answer counts.
    virtual int LayoutPriority() const = 0;
};

/// Keeps layout groups and size fitters up to date: what was marked is rebuilt once, late in the frame.
namespace Layout {

/// The content or the settings of the element changed.
void MarkDirty(const SceneItem& item);
/// Its rectangle changed; ignored when a rebuild did that.
void MarkResized(const SceneItem& item);
/// Lays out the element and all below it now, active or not.
void Rebuild(const SceneItem& item);
/// Does all the pending work now.
void RebuildAll();

/// What the element's content and its LayoutElement ask for. Without either it is flexible and of no size.
LayoutSize MeasureContent(const RectTransform& rect, Axis axis);

}

}
