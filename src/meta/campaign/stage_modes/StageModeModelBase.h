#pragma once

#include "meta/profile/ProfileComponentWithData.h"

namespace game {

/// The saved state of one ticket-based mode: its stage, free tickets with their refill clock, the day's
/// advertisement tickets and battles, and the power coefficient that grows with its wins.
class StageModeModelBase : public ProfileComponentWithData::IData {
public:
    int Stage = 1;
    int Tickets = 0;               ///< Free tickets; advertisements may raise them past the refill's limit.
    int RefillStartTimestamp = 0;  ///< Unix seconds from which the next refilled ticket counts.
    int AdsDay = 0;                ///< Day number of the last ticket for an advertisement.
    int AdsShownCount = 0;         ///< Tickets for advertisements taken on AdsDay.
    int ThisDayAttempts = 0;       ///< Battles started since the day changed.
    float PowerCoeff = 0.0f;       ///< Below 1 counts as 1.
};

}
