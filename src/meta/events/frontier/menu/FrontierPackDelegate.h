#pragma once

#include "meta/events/buttons/EventPackDelegateOf.h"
#include "meta/events/frontier/FrontierComponent.h"

namespace game {

/// The frontier event's discount pack: the pack of the launch, its time left, its popup and its daily gift.
class FrontierPackDelegate final : public EventPackDelegateOf<FrontierComponent, FrontierPackDelegate> {};

}
