#pragma once

#include "core/services/SubModuleBase.h"
#include "meta/profile/IGetCurrentPlayer.h"

namespace game {

/// The administrators' console module: logs, store, assets, analytics, notifications, and moving the progress on this
/// device to another player id.
class Production final : public Console::SubModuleBase, public IGetCurrentPlayer {
public:
    std::vector<Console::Method> GetMethods() const override;

private:
    static void Logs();
    static void Link();
    static void Store();
    static void Loaded();
    static void Info();
    static void Notification(const std::string& text, int minutes);
    static void ClearCustomNotifcations();
    static void NotificationsExact();
    static void NotificationsBattery();
    static void FlushEconomy();
    static void UseInGame(const std::string& playfabId, const std::string& jwtToken, int cloudVersion);
};

}
