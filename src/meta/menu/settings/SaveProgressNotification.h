#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// Reminds the player, from a campaign level on, that the progress lives only on this device, until the player has
/// opened the save-progress popup once.
class SaveProgressNotification final : public NotificationConditions::INotificationCondition {
public:
    /// The profile preference that is 1 once the popup was opened.
    static constexpr const char* ClickedKey = "SaveProgressClicked";

    bool IsMet() override;
    static void MarkClicked();
};

}
