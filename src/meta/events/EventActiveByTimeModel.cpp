/*
 * Describes the saved fields of a timed event's state to the reflection layer by name.
 */
#include "meta/events/EventActiveByTimeModel.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(EventActiveByTimeModel, ProfileComponentWithData::IData) {
    FIELD(IsActive);
    FIELD(ActivatedNum);
    FIELD(StartTimestamp);
    FIELD(EndTimestamp);
    FIELD(RFM);
    FIELD(PackGiftDay);
}

}
