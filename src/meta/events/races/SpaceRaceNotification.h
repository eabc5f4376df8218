#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The space race's badge: a stage can start, a won stage waits for its rewards, or the launch ended
/// before the chain was won.
class SpaceRaceNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;

private:
    DESCRIBED;
};

}
