#pragma once

#include "meta/events/buttons/EventPackDelegateOf.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"

namespace game {

/// The lucky board's discount pack: the pack of the launch, its time left, its popup and its daily gift.
class LuckyBoardPackDelegate final : public EventPackDelegateOf<LuckyBoardComponent, LuckyBoardPackDelegate> {};

}
