/*
 * Describes the saved fields the ticket modes share, so a derived model lists only what it adds.
 */
#include "meta/campaign/stage_modes/StageModeModelBase.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(StageModeModelBase, ProfileComponentWithData::IData) {
    FIELD(Stage);
    FIELD(Tickets);
    FIELD(RefillStartTimestamp);
    FIELD(AdsDay);
    FIELD(AdsShownCount);
    FIELD(ThisDayAttempts);
    FIELD(PowerCoeff);
}

}
