#include "engine/script/ScriptCommands.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ScriptedPlayer.h"
#include "meta/shop/EventShopItemConfig.h"
#include "modes/tower_defence/bases/TurrholdBase.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"
#include "modes/tower_defence/state/TurrholdComponent.h"

namespace game {

/// The first base that still stands takes its whole health as damage and falls, as if the waves had reached it.
SCRIPT_COMMAND("break-base", "") {
    if (!TurrholdBattle::Active) {
        throw std::runtime_error("No tower-defence scene runs");
    }
    for (const Handle<TurrholdBase>& base : TurrholdBattle::Active->Bases) {
        if (base && base->IsAlive()) {
            base->TakeDamage(base->MaxHealth);
            break;
        }
    }
    play.RunFrames();
}

/// Every item of the event's discount pack counts as bought to its limit for this run, as after a player's purchases.
SCRIPT_COMMAND("turrhold-packs-sold-out", "") {
    PlayerProfile& profile = ScriptedPlayer::Current();
    for (const Ref<EventShopItemConfig>& item : profile.Turrhold().GetShopPack()) {
        profile.Prefs().SetInt(item->PrefsKey(), item->PurchaseCount);
    }
    play.RunFrames();
}

/// The state of the tower-defence scene: Peace, Battle, BattleWin or BattleLose; "none" outside it.
SCRIPT_VALUE("turrhold-state") {
    if (!TurrholdBattle::Active) {
        return std::string("none");
    }
    static constexpr const char* names[] = {"Peace", "Battle", "BattleWin", "BattleLose"};
    return std::string(names[static_cast<int>(TurrholdBattle::Active->State)]);
}

}
