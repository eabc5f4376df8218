/*
 * Works out where a UI rectangle lies and how large it is from its anchors, pivot, position and
 * size delta. The setters change the placement and then call Arrange, which computes the size,
 * places the transform and, if the rectangle changed, passes the news to the children, whose own
 * Arrange follows. Reading from JSON only fills a Placement; it takes effect through SetPlacement.
 */
#include "engine/scene/RectTransform.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Placement = RectTransform::Placement;

struct NamedAnchor {
    std::string_view Name;
    Vector2 Min;
    Vector2 Max;
};

// Where Min and Max differ along an axis, the rectangle stretches with its parent: "Row" spans the
// full width at half the height.
constexpr NamedAnchor NamedAnchors[] = {
    {"Center", {0.5f, 0.5f}, {0.5f, 0.5f}},      {"Top", {0.5f, 1.0f}, {0.5f, 1.0f}},
    {"Bottom", {0.5f, 0.0f}, {0.5f, 0.0f}},      {"Left", {0.0f, 0.5f}, {0.0f, 0.5f}},
    {"Right", {1.0f, 0.5f}, {1.0f, 0.5f}},       {"TopLeft", {0.0f, 1.0f}, {0.0f, 1.0f}},
    {"TopRight", {1.0f, 1.0f}, {1.0f, 1.0f}},    {"BottomLeft", {0.0f, 0.0f}, {0.0f, 0.0f}},
    {"BottomRight", {1.0f, 0.0f}, {1.0f, 0.0f}}, {"Fill", {0.0f, 0.0f}, {1.0f, 1.0f}},
    {"TopEdge", {0.0f, 1.0f}, {1.0f, 1.0f}},     {"BottomEdge", {0.0f, 0.0f}, {1.0f, 0.0f}},
    {"LeftEdge", {0.0f, 0.0f}, {0.0f, 1.0f}},    {"RightEdge", {1.0f, 0.0f}, {1.0f, 1.0f}},
    {"Row", {0.0f, 0.5f}, {1.0f, 0.5f}},         {"Column", {0.5f, 0.0f}, {0.5f, 1.0f}},
};

/// Takes the first value along the axes on which the placement is stretched, and the second along the others.
Vector2 WhereStretched(const Placement& placement, Vector2 stretched, Vector2 fixed) {
    return {placement.AnchorMin.X != placement.AnchorMax.X ? stretched.X : fixed.X,
            placement.AnchorMin.Y != placement.AnchorMax.Y ? stretched.Y : fixed.Y};
}

void ReadAnchor(Placement& placement, const Json& json) {
    if (json.IsText()) {
        const auto named = std::ranges::find(NamedAnchors, json.AsText(), &NamedAnchor::Name);
        if (named == std::end(NamedAnchors)) {
            Throw("There is no anchor named \"" + json.AsText() + "\"");
        }
        placement.AnchorMin = named->Min;
        placement.AnchorMax = named->Max;
        // A named anchor moves the pivot to its middle: "TopLeft" gives (0, 1) and "Fill" gives
        // (0.5, 0.5). Anchors given as numbers leave the pivot as it was.
        placement.Pivot = (named->Min + named->Max) * 0.5f;
    } else {
        // Two numbers make a single point, used for both anchors; four give the lower anchor and
        // then the upper one.
        const size_t second = json.Size() > 2 ? 2 : 0;
        placement.AnchorMin = {json.At(0).AsFloat(), json.At(1).AsFloat()};
        placement.AnchorMax = {json.At(second).AsFloat(), json.At(second + 1).AsFloat()};
    }
    // Along a stretched axis the size starts out equal to the distance of the anchors. "TopEdge"
    // on a default placement thus gets the parent's width and keeps its height of 100.
    placement.SizeDelta = WhereStretched(placement, Vector2::Zero, placement.SizeDelta);
}

void ReadMargin(Placement& placement, const Json& json) {
    Vector4 sides;
    Assets::Read(sides, json);
    // X is the left margin, Y the top, Z the right and W the bottom. With 10, 20, 30, 40 on
    // "Fill", the lower offset is (10, 40), the size delta (-40, -60), and with the pivot in the
    // middle the position is (-10, 10). Axes that are not stretched keep their size and position.
    const Vector2 offsetMin = {sides.X, sides.W};
    const Vector2 delta = Vector2{-sides.Z, -sides.Y} - offsetMin;
    placement.SizeDelta = WhereStretched(placement, delta, placement.SizeDelta);
    placement.AnchoredPosition =
        WhereStretched(placement, offsetMin + delta * placement.Pivot, placement.AnchoredPosition);
}

}

DESCRIBE(RectTransform, Transform) {
    FIELD_AS("AnchorMin", _placement.AnchorMin);
    FIELD_AS("AnchorMax", _placement.AnchorMax);
    FIELD_AS("Pivot", _placement.Pivot);
    FIELD_AS("AnchoredPosition", _placement.AnchoredPosition);
    FIELD_AS("SizeDelta", _placement.SizeDelta);
}

void RectTransform::Placement::ReadJson(const Json& json) {
    if (!json.IsObject()) {
        ReadAnchor(*this, json);
        return;
    }
    for (const std::string& key : json.Keys()) {
        if (key != "Anchor" && key != "Pivot" && key != "Position" && key != "Size" && key != "Margin") {
            Throw("\"" + key + "\" is none of: Anchor, Pivot, Position, Size, Margin");
        }
    }
    // The order matters. The anchor comes first because it may overwrite the pivot and size that
    // the later keys give, and the margin comes last because it needs the final anchors and pivot.
    if (const Json* anchor = json.Find("Anchor")) {
        ReadAnchor(*this, *anchor);
    }
    Assets::Read(Pivot, json["Pivot"]);
    Assets::Read(AnchoredPosition, json["Position"]);
    Assets::Read(SizeDelta, json["Size"]);
    if (const Json* margin = json.Find("Margin")) {
        ReadMargin(*this, *margin);
    }
}

void RectTransform::SetPlacement(const Placement& placement) {
    _placement = placement;
    Arrange();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _placement.AnchorMin = min;
    _placement.AnchorMax = max;
    Arrange();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _placement.Pivot = pivot;
    Arrange();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _placement.AnchoredPosition = position;
    Arrange();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    _placement.SizeDelta = delta;
    Arrange();
}

Vector2 RectTransform::OffsetMin() const {
    // The pivot lies SizeDelta * Pivot away from the corner: position (0, 0), size delta (100,
    // 100) and a middle pivot give (-50, -50).
    return _placement.AnchoredPosition - _placement.SizeDelta * _placement.Pivot;
}

Vector2 RectTransform::OffsetMax() const {
    return OffsetMin() + _placement.SizeDelta;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _placement.SizeDelta = max - min;
    // Inverts OffsetMin, so it needs the new size delta from the line above.
    _placement.AnchoredPosition = min + _placement.SizeDelta * _placement.Pivot;
    Arrange();
}

void RectTransform::SetSize(Vector2 size) {
    // Takes off the part that the anchors contribute, which Arrange adds again. At a size of 300
    // in a parent 800 wide with anchors 0 and 1, the delta is -500.
    SetSizeDelta(size - ParentRect().Size() * (_placement.AnchorMax - _placement.AnchorMin));
}

Rect RectTransform::LocalRect() const {
    const Vector2 corner = -_size * _placement.Pivot;
    return {corner.X, corner.Y, _size.X, _size.Y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    return {TransformPoint({rect.X, rect.Y, 0.0f}), TransformPoint({rect.X, rect.YMax(), 0.0f}),
            TransformPoint({rect.XMax(), rect.YMax(), 0.0f}), TransformPoint({rect.XMax(), rect.Y, 0.0f})};
}

void RectTransform::WhenFieldsChanged() {
    Transform::WhenFieldsChanged();
    Arrange();
}

void RectTransform::CopyPlacement(const Transform& other) {
    Transform::CopyPlacement(other);
    if (const RectTransform* rect = Cast<RectTransform>(&other)) {
        SetPlacement(rect->_placement);
    }
}

void RectTransform::WhenPlacedByHand() {
    // Turns the new local position back into an anchored one, so that the next Arrange keeps the
    // place instead of undoing the move.
    _placement.AnchoredPosition = LocalPosition().XY() - AnchorPoint(ParentRect());
}

void RectTransform::WhenParentRectChanged() {
    Arrange();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Cast<RectTransform>(Parent().Get());
    return parent ? parent->LocalRect() : Rect{};
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The pivot picks the point between the anchors: with anchors 0 and 1 and a pivot of 0.25, it
    // lies a quarter of the way across the parent.
    return parent.PointAt(_placement.AnchorMin + (_placement.AnchorMax - _placement.AnchorMin) * _placement.Pivot);
}

void RectTransform::Arrange() {
    const Rect parent = ParentRect();
    const Vector2 size = parent.Size() * (_placement.AnchorMax - _placement.AnchorMin) + _placement.SizeDelta;
    Place(Vector3(AnchorPoint(parent) + _placement.AnchoredPosition, LocalPosition().Z));
    // Children depend only on this rectangle's size and pivot, so a mere change of position ends
    // here and does not run down the hierarchy.
    if (size == _size && _placement.Pivot == _arrangedPivot) {
        return;
    }
    // Must be stored before the children are told, as they read it through LocalRect.
    _size = size;
    _arrangedPivot = _placement.Pivot;
    TellChildrenOfRect();
    GetSceneObject().Tell(&Component::WhenRectChanged);
}

}
