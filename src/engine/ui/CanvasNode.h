#pragma once

namespace engine {

class Canvas;
class CanvasGroup;
class Mask;
class Transform;
class UIShine;

/// What the canvas groups on an element and above it come to.
struct GroupState {
    float Alpha = 1;
    bool BlocksRaycasts = true;

    /// Of the groups strictly above the element.
    static GroupState Above(const Transform& element);
    /// This state with one more group inside it, if there is one.
    GroupState With(const CanvasGroup* group) const;
};

/// The components of one object that steer drawing and hit tests, gathered in one pass. Not to be kept.
struct CanvasNode {
    const engine::Canvas* Canvas = nullptr;  ///< Enabled or not; the others only when enabled.
    const CanvasGroup* Group = nullptr;
    const engine::Mask* Mask = nullptr;
    const UIShine* Shine = nullptr;
    bool HasRectMask = false;
    bool HasGraphic = false;

    explicit CanvasNode(const Transform& element);

    /// Whether a walk from a canvas further up goes in here.
    bool BelongsToOuterCanvas() const;
    bool LimitsChildren() const { return HasRectMask || Mask; }
};

}
