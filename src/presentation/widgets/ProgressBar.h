#pragma once

#include "engine/ui/Slider.h"

namespace game {

/// A slider that leaves drags to what lies behind it unless it is interactable.
class ProgressBar final : public Slider {
public:
    void OnPotentialDrag(PointerEvent& event) override;
};

}
