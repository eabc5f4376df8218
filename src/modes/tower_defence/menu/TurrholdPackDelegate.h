#pragma once

#include "meta/events/buttons/EventPackDelegateOf.h"
#include "modes/tower_defence/state/TurrholdComponent.h"

namespace game {

/// The tower-defence event's discount pack: the pack of the run, its time left, its popup and its daily gift.
class TurrholdPackDelegate final : public EventPackDelegateOf<TurrholdComponent, TurrholdPackDelegate> {};

}
