/*
 * Two reflected getters share one lookup, so a value getter and a value graph node read the same
 * number from the current player's chain on each call.
 */
#include "meta/modes/rollback/RollbackBonusValue.h"

#include "engine/reflect/Describe.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(ValueGetters::RollbackBonusValue, IValueGetter) {
    FIELD(Bonus);
}

DESCRIBE(RollbackBonusValue, IFloatValue) {
    FIELD(Bonus);
}

namespace {

float CurrentBonusValue(const RollbackChainBonusConfig* bonus) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // An unassigned bonus or an absent profile reads as 0 instead of being dereferenced.
    if (!bonus || !profile) {
        return 0.0f;
    }
    return profile->RollbackChain().GetBonusValue(bonus->Id);
}

}

float ValueGetters::RollbackBonusValue::Get() {
    return CurrentBonusValue(Bonus.Get());
}

float RollbackBonusValue::Get() {
    return CurrentBonusValue(Bonus.Get());
}

}
