#pragma once

#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

/// The running lab scene as the quests reach it: its controller, the event's component and the hero's place. Every
/// quest object lives only while the scene runs, so a missing controller is a fault; the component is the current
/// player's, scene or not.
class VirusLabQuestAccess final {
public:
    static VirusLabBattle& Battle();
    static VirusLabComponent& Lab();
    static bool HasBattle();
    /// The origin without a hero.
    static Vector2 HeroPosition();
};

}
