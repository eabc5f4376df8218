#pragma once

#include "meta/notifications/ILocalNotificationImplementation.h"

#include <vector>

namespace game {

/// The desktop's notification service: it keeps the channels and the scheduled notifications in the preferences, so
/// that they outlive the run, and allows posting. A notification that fell due while the game was closed is taken
/// out of the store at the next start and shown as a system message.
class LocalNotificationsDesktop final : public ILocalNotificationImplementation {
public:
    static constexpr const char* ScheduledKey = "LocalNotificationsScheduled";
    static constexpr const char* ChanelsKey = "LocalNotificationsChanels";

    struct Scheduled {
        int Id = 0;
        std::string Text;
        std::int64_t Time = 0;
        std::string Chanel;
    };

    void Start() override;
    void ScheduleNotification(int id, const std::string& text, std::int64_t time, const std::string& chanel,
                              const std::string& smallIcon, const std::string& largeIcon) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;
    bool IsNotificationScheduled(int id) const override;
    void RequestNotificationPermission(std::function<void(PermissionStatus)> onComplete) override;
    std::optional<PermissionStatus> GetSystemPermissionStatus() const override;

    /// The scheduled notifications, as stored.
    static std::vector<Scheduled> Load();
    /// Notifications that fell due before this run started.
    const std::vector<Scheduled>& Delivered() const { return _delivered; }

private:
    std::vector<Scheduled> _delivered;

    static void Save(const std::vector<Scheduled>& scheduled);
    /// Shows what fell due while the game was closed, oldest first, in one system message.
    void ShowDelivered() const;
    void RegisterChanels();
};

}
