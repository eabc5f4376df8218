/*
 * Switches the profiler to a log named after the battle when one starts, and to "menu" when it
 * ends. Both calls apply the same test, so `AutoDisabled` must not change in between. `Rotate`
 * skips the test and works even while it is set.
 */
#include "battle/runtime/core/ProfLogBattleRotation.h"

#include "core/logging/Prof.h"
#include "engine/format/Format.h"
#include "engine/object/Statics.h"
#include "engine/reflect/EnumInfo.h"

namespace game {

namespace {

bool RotatesByItself(BattleType type) {
    return type != BattleType::BattleInMainMenu && !ProfLogBattleRotation::AutoDisabled;
}

}

ON_RESET {
    ProfLogBattleRotation::AutoDisabled = false;
}

void ProfLogBattleRotation::OnBattleStart(BattleType type, std::string_view landscape) {
    if (RotatesByItself(type)) {
        Rotate(type, landscape);
    }
}

void ProfLogBattleRotation::Rotate(BattleType type, std::string_view id) {
    Prof::RotateLog(Format("battle_{0}_{1}", EnumName(type), id));
}

void ProfLogBattleRotation::OnBattleEnd(BattleType type) {
    if (RotatesByItself(type)) {
        Prof::RotateLog("menu");
    }
}

}
