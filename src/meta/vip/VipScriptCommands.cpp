// What scenarios ask of the player's VIP cards and the bonuses they give.
#include "engine/script/ScriptCommands.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/menu/UI.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"
#include "meta/vip/VipComponent.h"

namespace game {

/// The energy cap with the VIP bonus.
SCRIPT_VALUE("energy-max") {
    return ScriptedPlayer::Current().Energy().GetMaxEnergy();
}

/// Seconds the idle chest fills for, with the VIP hours.
SCRIPT_VALUE("afk-chest-capacity") {
    return ScriptedPlayer::Current().AfkChest().GetFullCapacitySeconds();
}

SCRIPT_VALUE("vip-ads-disabled") {
    return ScriptedPlayer::Current().Vip().IsAdsDisabled();
}

/// Opens the VIP shop at a card, as the mining mode's locked quick-mining button does.
SCRIPT_COMMAND("open-vip-card", "POSITION") {
    UI::OpenVipShopWithCard(arguments.TakeInteger());
    play.RunFrames();
}

}
