#pragma once

#include "meta/events/TimedEventTest.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "modes/tower_defence/state/TurrholdComponent.h"

namespace game {

/// The tower-defence event's runs of LaunchLength every two, numbered from 1, the running one begun 100 s before
/// Now, paid in the event's coin. A test fills in the rest and then makes its current profile with MakeProfile.
class TurrholdLaunchTest : public TimedEventTest {
protected:
    TurrholdLaunchTest() {
        LaunchNow(*Event);
        Event->CoinsResource = Coin;
    }

    TurrholdComponent& Turrhold() const { return Profile->Turrhold(); }

    Ref<TurrholdConfig> Event = New<TurrholdConfig>();
    Ref<MetaResourceTurrholdCoinConfig> Coin = New<MetaResourceTurrholdCoinConfig>();
};

}
