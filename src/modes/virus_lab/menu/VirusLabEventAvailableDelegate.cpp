#include "modes/virus_lab/menu/VirusLabEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

namespace game {

DESCRIBE(VirusLabEventAvailableDelegate, IEventAvailableDelegate, IEventActiveDelegate) {}

bool VirusLabEventAvailableDelegate::IsAvailable() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile && profile->VirusLab().IsAvailable();
}

bool VirusLabEventAvailableDelegate::IsActive() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile && profile->VirusLab().IsActive();
}

}
