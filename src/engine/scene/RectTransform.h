#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"

#include <array>

namespace engine {

/// The transform of a UI element: a rectangle that hangs on its parent's by anchors. Anchors and pivot run from (0, 0)
/// at the bottom left to (1, 1) at the top right. Always up to date: a change moves the children at once.
class RectTransform final : public Transform {
public:
    /// Everything that places the rectangle.
    struct Placement {
        Vector2 AnchorMin = {0.5f, 0.5f};
        Vector2 AnchorMax = {0.5f, 0.5f};
        Vector2 Pivot = {0.5f, 0.5f};
        Vector2 AnchoredPosition;              ///< Of the pivot, from the same point between the anchors.
        Vector2 SizeDelta = {100.0f, 100.0f};  ///< The size beyond the distance of the anchors.

        /// Changes what the "Rect" of a template's node gives.
        void ReadJson(const Json& json);
    };

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);

    Vector2 AnchorMin() const { return _placement.AnchorMin; }
    Vector2 AnchorMax() const { return _placement.AnchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _placement.Pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const { return _placement.AnchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _placement.SizeDelta; }
    void SetSizeDelta(Vector2 delta);

    /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const { return _size; }
    /// Keeps the anchors.
    void SetSize(Vector2 size);
    /// In its own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    void WhenFieldsChanged() override;

private:
    DESCRIBED;

    void CopyPlacement(const Transform& other) override;
    void WhenPlacedByHand() override;
    void WhenParentRectChanged() override;
    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parent) const;
    void Arrange();

    Placement _placement;
    Vector2 _size = {100.0f, 100.0f};
    Vector2 _arrangedPivot = {0.5f, 0.5f};
};

}
