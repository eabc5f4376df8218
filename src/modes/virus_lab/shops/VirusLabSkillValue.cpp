/*
 * Lets data that takes a value getter read a skill's bonus, by asking the active battle anew at
 * each call.
 */
#include "modes/virus_lab/shops/VirusLabSkillValue.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabSkillValue, IValueGetter) {
    FIELD(Skill);
}

float VirusLabSkillValue::Get() {
    if (!VirusLabBattle::Active) {
        return 0.0f;
    }
    return VirusLabBattle::Active->GetSkillApplyBonus(Skill);
}

}
