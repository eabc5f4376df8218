/*
 * Counts a bonus value up from one level's to another's. SetTo fixes both ends, restarts the clock
 * and draws the first value; EachFrame then adds the frame's time and redraws, and does nothing
 * until SetTo has given a bonus.
 */
#include "meta/evolve/EvolveUpgradeLevelFx.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(EvolveUpgradeLevelFx, BehaviourWithPlayerProfile) {
    FIELD(Icon);
    FIELD(Title);
    FIELD(Value);
    FIELD(Gain);
    FIELD(Delay).Optional();
    FIELD(AnimTime).Optional();
}

void EvolveUpgradeLevelFx::SetTo(const Ref<EvolveBonusConfig>& bonus, int32_t startLevel, int32_t endLevel) {
    _bonus = bonus;
    _time = 0;
    const EvolveComponent& evolve = Profile().Evolve();
    _start = evolve.GetBonusValue(bonus->Id, startLevel);
    _end = evolve.GetBonusValue(bonus->Id, endLevel);
    Icon->SetSprite(bonus->Icon);
    Title->SetText(bonus->GetTitle());
    const float gain = _end - _start;
    Gain->GetSceneObject().SetActive(gain > 0);
    if (gain > 0) {
        Gain->SetText(bonus->GetAddValueTextForValue(gain));
    }
    ShowValue();
}

void EvolveUpgradeLevelFx::EachFrame() {
    if (!_bonus) {
        return;
    }
    _time += Time::Delta();
    ShowValue();
}

void EvolveUpgradeLevelFx::ShowValue() {
    // With Delay 0.5 and AnimTime 2, progress at 1.5 seconds is 0.5, so a rise from 100 to 120
    // shows 110. The clamp holds the start value through the delay and the end value afterwards.
    // An AnimTime of zero or less shows the end value at once.
    const float progress = AnimTime > 0 ? std::clamp((_time - Delay) / AnimTime, 0.0f, 1.0f) : 1.0f;
    Value->SetText(_bonus->GetValueTextForValue(_start + (_end - _start) * progress));
}

}
