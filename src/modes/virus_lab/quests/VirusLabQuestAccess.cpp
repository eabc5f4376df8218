/*
 * Gives quest code one way to reach the scene, the lab's component and the hero. Battle throws
 * when no scene runs, and so does HeroPosition, which goes through it; HasBattle lets a caller ask
 * first.
 */
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"

#include "battle/runtime/hero/Hero.h"
#include "engine/object/Error.h"

namespace game {

VirusLabBattle& VirusLabQuestAccess::Battle() {
    if (!VirusLabBattle::Active) {
        Throw("The virus lab's scene is not running");
    }
    return *VirusLabBattle::Active;
}

VirusLabComponent& VirusLabQuestAccess::Lab() {
    return VirusLabBattle::VirusLab();
}

bool VirusLabQuestAccess::HasBattle() {
    return static_cast<bool>(VirusLabBattle::Active);
}

Vector2 VirusLabQuestAccess::HeroPosition() {
    const Handle<Hero>& hero = Battle().Hero;
    return hero ? hero->Transform->Position : Vector2{};
}

}
