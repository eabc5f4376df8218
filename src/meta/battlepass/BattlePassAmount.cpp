/*
 * Reads the current player's pass points as the amount, 0 without a profile, and passes the number
 * of points that arrive on to the button, if one is set.
 */
#include "meta/battlepass/BattlePassAmount.h"

#include "engine/reflect/Describe.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/battlepass/BattlepassButton.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(BattlePassAmount, ResourcesFlyRecieverUI::IGetAmount) {
    FIELD(BattlepassButton).Optional();
}

std::int64_t BattlePassAmount::Amount() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Battlepass().Points() : 0;
}

void BattlePassAmount::Start(int added) {
    if (BattlepassButton) {
        BattlepassButton->AddAmount(added);
    }
}

}
