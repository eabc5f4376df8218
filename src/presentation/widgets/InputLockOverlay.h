#pragma once

#include "engine/object/Event.h"
#include "engine/ui/PointerEvent.h"
#include "presentation/widgets/RaycastTarget.h"

namespace game {

/// An invisible cover that a screen lays over one of its areas to swallow taps and hear of them.
class InputLockOverlay final : public RaycastTarget, public IPointerClickHandler {
public:
    Callback OnTap;

    /// Makes one over the whole of the parent, unlocked.
    static Handle<InputLockOverlay> Create(Handle<RectTransform> parent, Callback onTap);

    /// Locking also brings it in front of its siblings.
    void SetLocked(bool locked);
    void OnPointerClick(PointerEvent& event) override;
};

}
