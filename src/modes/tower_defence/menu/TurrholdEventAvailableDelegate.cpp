/*
 * Answers the menu's two questions about the event from the current player's profile, asked for
 * afresh on every call, so nothing is cached between players. Without a profile both answers are
 * no.
 */
#include "modes/tower_defence/menu/TurrholdEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/tower_defence/state/TurrholdComponent.h"

namespace game {

DESCRIBE(TurrholdEventAvailableDelegate, IEventAvailableDelegate, IEventActiveDelegate) {}

bool TurrholdEventAvailableDelegate::IsAvailable() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile && profile->Turrhold().IsAvailable();
}

bool TurrholdEventAvailableDelegate::IsActive() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile && profile->Turrhold().IsActive();
}

}
