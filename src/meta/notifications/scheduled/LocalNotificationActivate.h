#pragma once

#include "meta/menu/VisualConfig.h"

namespace game::PopupShowConditions {

/// The invitation to turn the reminders on, for a player of some level who has not allowed them.
class LocalNotificationActivate final : public VisualConfig::PopupShowConfig::ICanShow {
public:
    int FromLevel = 0;

    bool UpdateShowStatus() override;
};

}
