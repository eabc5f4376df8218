#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The crazy race's badge: a race can start, a won race waits for its rewards, or the launch ended on a lost race.
class CrazyRaceNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;

private:
    DESCRIBED;
};

}
