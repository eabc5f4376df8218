/*
 * Reads the hero's place from the active battle; Position asks Exists first, so battle, hero and
 * transform are followed only when all three are set.
 */
#include "modes/virus_lab/scripting/actions/VirusLabHeroLocator.h"

#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game::VirusLabHeroLocator {

bool Exists() {
    const VirusLabBattle* battle = VirusLabBattle::Active.Get();
    return battle && battle->Hero && battle->Hero->Transform;
}

Vector2 Position() {
    if (!Exists()) {
        return Vector2();
    }
    return VirusLabBattle::Active->Hero->Transform->Position;
}

}
