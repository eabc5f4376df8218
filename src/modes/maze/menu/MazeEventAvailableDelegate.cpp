/*
 * Both answers are read from the current profile's maze event afresh at each call, so nothing here
 * goes stale when the player changes. Without a profile both are false.
 */
#include "modes/maze/menu/MazeEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/maze/state/MazeComponent.h"

namespace game {

DESCRIBE(MazeEventAvailableDelegate, IEventAvailableDelegate, IEventActiveDelegate) {}

bool MazeEventAvailableDelegate::IsAvailable() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile && profile->Maze().IsAvailable();
}

bool MazeEventAvailableDelegate::IsActive() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile && profile->Maze().IsActive();
}

}
