/*
 * Decides what a touch outside a tooltip's bubble does, from the set behaviour and the tooltip's
 * current state. Both setters and the tooltip's state event lead to RefreshInteractable, which
 * switches raycast blocking and the object itself. When raycasts are blocked, touches arrive as
 * clicks; otherwise EachFrame polls the pointer.
 */
#include "presentation/widgets/tooltips/TooltipBackTouchListener.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/InputHelper.h"
#include "engine/input/Pointer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "presentation/widgets/tooltips/AbstractTooltip.h"

namespace game {

using enum TooltipBackTouchBehaviour;

DESCRIBE(TooltipBackTouchListener, Component) {
    FIELD(CanvasGroup);
}

void TooltipBackTouchListener::SetBehaviour(TooltipBackTouchBehaviour behaviour) {
    _behaviour = behaviour;
    RefreshInteractable();
}

void TooltipBackTouchListener::SetTooltip(Handle<AbstractTooltip> tooltip) {
    // The old subscription goes first, or the previous tooltip would keep refreshing a listener
    // that now serves another one.
    if (_tooltip) {
        _tooltip->OnStateChanged.Remove(this, &TooltipBackTouchListener::RefreshInteractable);
    }
    _tooltip = tooltip;
    if (_tooltip) {
        _tooltip->OnStateChanged.Add(this, &TooltipBackTouchListener::RefreshInteractable);
    }
    RefreshInteractable();
}

void TooltipBackTouchListener::RefreshInteractable() {
    // Blocking stops as soon as hiding begins, while the object stays active until the tooltip is
    // no longer visible.
    CanvasGroup->SetBlocksRaycasts(_behaviour != HideTooltipAndPassEvent && IsShowingOrVisible());
    SetActive(_tooltip && _tooltip->IsVisible());
}

bool TooltipBackTouchListener::IsShowingOrVisible() const {
    const ShowHideState state = _tooltip ? _tooltip->CurrentState() : ShowHideState::Invisible;
    return state == ShowHideState::Showing || state == ShowHideState::Visible;
}

void TooltipBackTouchListener::OnPointerClick(PointerEvent&) {
    if (_behaviour == HideTooltip && _tooltip) {
        _tooltip->Hide();
    }
}

void TooltipBackTouchListener::EachFrame() {
    if (_behaviour != HideTooltipAndPassEvent || !InputHelper::PointerPressed() || !_tooltip) {
        return;
    }
    // A press during Showing is ignored, so only a fully visible tooltip is closed this way.
    if (_tooltip->CurrentState() == ShowHideState::Visible && !IsPointerOnKeptObject()) {
        _tooltip->Hide();
    }
}

bool TooltipBackTouchListener::IsPointerOnKeptObject() {
    const std::vector<Handle<SceneObject>> kept = _tooltip->DoNotPassTouchSceneObjects();
    if (kept.empty()) {
        return false;
    }
    EventSystem::RaycastAll(Pointer::Position(), _clickResults);
    for (const RaycastResult& hit : _clickResults) {
        // Hits are taken in the order given: a kept object counts only if it comes before this
        // listener.
        if (hit.Target == &GetSceneObject()) {
            return false;
        }
        if (CollectionExtensions::Contains(kept, hit.Target)) {
            return true;
        }
    }
    return false;
}

}
