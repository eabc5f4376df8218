#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// The developers' buttons of the tower-defence scene, shown under the preference "ShowBattleCheatPanel": coins for
/// the build points, and an end to the wait between fights.
class TurrholdCheatPanelUI final : public BehaviourWithPlayerProfile {
public:
    int32_t CoinsAmount = 100;

    void AddCoins();
    void SkipCooldown();
};

}
