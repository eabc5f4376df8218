#pragma once

#include "meta/events/buttons/EventPackDelegateOf.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

namespace game {

/// The lab event's discount pack: the pack of the run, its time left, its popup and its daily gift.
class VirusLabPackDelegate final : public EventPackDelegateOf<VirusLabComponent, VirusLabPackDelegate> {};

}
