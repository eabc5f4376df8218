#pragma once

#include "engine/ui/PointerEvent.h"
#include "presentation/widgets/tooltips/AbstractTooltip.h"

namespace game {

/// The base of the components that show a tooltip for their own object: on a click or, with BlockTouch, while it is
/// held.
class ShowTooltipOnPress : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
public:
    TooltipBackTouchBehaviour BackTouchBehaviour = TooltipBackTouchBehaviour::HideTooltipAndPassEvent;

    /// Made and registered on first use.
    AbstractTooltip& Tooltip();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

protected:
    virtual Ref<AbstractTooltip> CreateTooltip() = 0;

    /// T is the kind that CreateTooltip makes.
    template <class T>
    T& TooltipAs() {
        return dynamic_cast<T&>(Tooltip());
    }

private:
    bool ShowsWhileHeld() const;

    Ref<AbstractTooltip> _tooltip;
};

}
