#pragma once

#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/buttons/EventButtonDelegateOf.h"

namespace game {

/// The archer event's button in the main menu: shown while a launch is active and its end still ahead, it counts
/// the launch down and opens the event screen.
class ArcherButtonDelegate final : public EventButtonDelegateOf<ArcherComponent> {
public:
    void OpenEvent() override;
};

}
