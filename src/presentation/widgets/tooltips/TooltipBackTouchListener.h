#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "presentation/widgets/tooltips/TooltipHelper.h"

namespace engine {

class CanvasGroup;

}

namespace game {

class AbstractTooltip;

/// Fills the screen behind a tooltip's view, which is its child, and acts on the touches outside the bubble.
class TooltipBackTouchListener final : public Component, public IPointerClickHandler {
public:
    Handle<engine::CanvasGroup> CanvasGroup;

    TooltipBackTouchBehaviour Behaviour() const { return _behaviour; }
    void SetBehaviour(TooltipBackTouchBehaviour behaviour);
    /// Without a tooltip the listener, and so the view, is inactive.
    void SetTooltip(Handle<AbstractTooltip> tooltip);
    void RefreshInteractable();
    bool IsShowingOrVisible() const;

    void OnPointerClick(PointerEvent& event) override;

private:
    void EachFrame() override;
    bool IsPointerOnKeptObject();

    TooltipBackTouchBehaviour _behaviour = TooltipBackTouchBehaviour::HideTooltipAndPassEvent;
    Handle<AbstractTooltip> _tooltip;
    std::vector<RaycastResult> _clickResults;
};

}
