// The window router's door to the power fund's purchase popup.
#include "meta/menu/UI.h"
#include "meta/powerfund/PowerFundBuyUI.h"
#include "meta/powerfund/PowerFundComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

void UI::OpenPowerFundBuyPopup() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (profile && profile->PowerFund().Config()) {
        ShowPopup(profile->PowerFund().Config()->UI);
    }
}

}
