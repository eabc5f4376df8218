#pragma once

#include "core/interfaces/IStaticCondition.h"

#include <string>
#include <vector>

namespace game {

/// The notification channels and icons of the game.
struct LocalNotificationConfig {
    /// The platform's importance levels; there is no 1.
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    struct ChanelConfig {
        std::string Id;
        std::string Name;
        LocalNotificationConfig::Importance Importance = Importance::Default;
        std::string Description;
        bool ShowBudge = false;
    };

    Ref<IStaticCondition> CanRequestPermissionOnStart;      ///< None: the game never asks at start by itself.
    Ref<IStaticCondition> CanRequestPermissionOnDayChange;  ///< None: never on a new day either.
    std::vector<ChanelConfig> Chanels;
    std::vector<std::string> Icons;

    std::vector<std::string> ChanelIds() const;
    const std::vector<std::string>& IconIds() const { return Icons; }
};

}
