#include "engine/script/ScriptCommands.h"
#include "modes/tower_defence/bases/TurrholdBase.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"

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

/// The state of the tower-defence scene: Peace, Battle, BattleWin or BattleLose; "none" outside it.
SCRIPT_VALUE("turrhold-state") {
    if (!TurrholdBattle::Active) {
        return std::string("none");
    }
    static constexpr const char* names[] = {"Peace", "Battle", "BattleWin", "BattleLose"};
    return std::string(names[static_cast<int>(TurrholdBattle::Active->State)]);
}

}
