#pragma once

#include "engine/scene/Component.h"
#include "presentation/widgets/CloseButton.h"

namespace game {

/// Invites the player to turn the reminders on: agreeing asks the system for the permission, declining remembers the
/// refusal when nothing was stored before.
class LocalNotificationActivateUI final : public Component, public CloseButton::IHandler {
public:
    void OnActivate();
    void OnCancel();
    /// The close button and the back key decline.
    void Close() override;
};

}
