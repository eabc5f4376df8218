#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

struct Finger;

/// The life of one finger on the UI: its press, the drag that it may become, and its release.
class PointerPress {
public:
    int FingerId() const { return _event.PointerId; }

    void Begin(const Finger& finger);
    void Move(const Finger& finger);
    /// Without `mayClick` the press is only cancelled.
    void End(bool mayClick);

private:
    bool HasLeftThreshold() const;
    void TryBeginDrag();

    PointerEvent _event;
    Handle<SceneObject> _clickTarget;
    bool _isDragging = false;
};

}
