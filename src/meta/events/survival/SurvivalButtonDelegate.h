#pragma once

#include "meta/events/buttons/EventButtonDelegateOf.h"
#include "meta/events/survival/SurvivalComponent.h"

namespace game {

/// The survival event's button in the main menu: shown while a launch is active and its end still ahead, it counts
/// the launch down and opens the event's screen.
class SurvivalButtonDelegate final : public EventButtonDelegateOf<SurvivalComponent> {
public:
    void OpenEvent() override;
};

}
