#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// Met while a diary page or goal waits to be collected; the settings button's badge asks it.
class DiaryNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

}
