#pragma once

#include "meta/events/buttons/EventPackDelegateOf.h"
#include "modes/maze/state/MazeComponent.h"

namespace game {

/// The maze's discount pack: the pack of the launch, its time left, its popup and its daily gift.
class MazePackDelegate final : public EventPackDelegateOf<MazeComponent, MazePackDelegate> {};

}
