#pragma once

#include "meta/events/buttons/EventPackDelegateOf.h"
#include "meta/events/survival/SurvivalComponent.h"

namespace game {

/// The survival event's discount pack: the pack of the launch, its time left, its popup and its daily gift.
class SurvivalPackDelegate final : public EventPackDelegateOf<SurvivalComponent, SurvivalPackDelegate> {};

}
