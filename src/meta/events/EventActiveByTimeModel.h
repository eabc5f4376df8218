#pragma once

#include "meta/profile/ProfileComponentWithData.h"

#include <cstdint>
#include <string>

namespace game {

/// The saved state that every timed event shares: which launch was activated, when it runs, and the day its pack's
/// daily gift was last taken. Each event's model derives from it and adds its own progress.
class EventActiveByTimeModel : public ProfileComponentWithData::IData {
public:
    bool IsActive = false;            ///< A launch is activated and not deactivated yet.
    std::int32_t ActivatedNum = 0;    ///< The activated, or last activated, launch.
    std::int32_t StartTimestamp = 0;  ///< Of that launch, UTC unix seconds.
    std::int32_t EndTimestamp = 0;    ///< Of that launch, exclusive.
    std::string RFM;                  ///< The spending segment when the launch was activated.
    std::int32_t PackGiftDay = 0;     ///< The local day key of the last daily pack gift; 0 for none.
};

}
