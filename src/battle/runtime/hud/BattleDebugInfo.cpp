/*
 * Writes the asset name of the arena's spawn configuration into a label, at creation and when the
 * battle reports its arena.
 */
#include "battle/runtime/hud/BattleDebugInfo.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(BattleDebugInfo, Component) {
    FIELD(Text);
}

void BattleDebugInfo::WhenCreated() {
    if (Battle::Active) {
        // As a part of the scene, it is created before the arena.
        Battle::Active->OnArenaCreated.Add(this, &BattleDebugInfo::Refresh);
        // Covers a widget created after the arena, when the event has already gone by.
        Refresh();
    }
}

void BattleDebugInfo::Refresh() {
    const Ref<Arena>& arena = Battle::Active->Arena;
    if (arena && arena->Spawn) {
        Text->SetText(std::string(arena->Spawn->AssetName()) + "\n");
    }
}

}
