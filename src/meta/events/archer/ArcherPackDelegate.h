#pragma once

#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/buttons/EventPackDelegateOf.h"

namespace game {

/// The archer event's discount pack: the pack of the launch, its time left, its popup and its daily gift.
class ArcherPackDelegate final : public EventPackDelegateOf<ArcherComponent, ArcherPackDelegate> {};

}
