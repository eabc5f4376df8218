#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/ServerConnectionConfig.h"

#include <optional>

namespace engine {

class SceneObject;

}

namespace game {

class NewServerOfferUI;

/// The button that offers a newly opened server of the player's region to an advanced player. It decides once, when
/// it first shows, and is gone for this screen when there is nothing to offer.
class NewServerOfferButton final : public BehaviourWithPlayerProfile {
public:
    /// Who is offered what.
    struct ShowConfig {
        int MaxServerAgeDays = 14;  ///< The offered server opened at most this long ago.
        int MinPlayerLevel = 500;   ///< The campaign level the player has reached.
    };

    Handle<game::NewServerOfferUI> NewServerOfferUI;
    Handle<SceneObject> Notification;  ///< Optional.
    ShowConfig Config;

    void OpenEvent();
    bool ShouldShow() const;
    /// Drops the offer of a server too old or of an unreadable date.
    bool IsServerFreshEnough(const std::optional<ServerConnectionConfig::GameServerData>& server) const;

private:
    void WhenStarted() override;
};

}
