#pragma once

#include "engine/scene/Component.h"
#include "meta/profile/IGetCurrentPlayer.h"

namespace game {

/// The base of scene scripts (views, popups, buttons) that read the current profile. They subscribe to the
/// components' events on enable and unsubscribe on disable.
class BehaviourWithPlayerProfile : public Component, public IGetCurrentPlayer {
protected:
    /// The current profile; throws when there is none.
    static PlayerProfile& Profile() { return *IGetCurrentPlayer::Profile(); }
    static bool HasProfile() { return static_cast<bool>(IGetCurrentPlayer::Profile()); }
};

}
