#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "presentation/widgets/CloseButton.h"

#include <optional>

namespace game {

class Text;

/// The offer of a new server: switching moves the game there once the server answers. It is offered once: closing
/// the popup, however it closes, consumes the offer.
class NewServerOfferUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    std::optional<ServerConnectionConfig::GameServerData> TargetServer;
    Handle<Text> ServerName;  ///< Optional.

    void Switch();
    void Close() override;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
};

}
