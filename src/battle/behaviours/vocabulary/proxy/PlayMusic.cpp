/*
 * Passes the configured clip, fade time and start position on to Music::PlayMusic, whatever the
 * unit and context, and keeps no playback state.
 */
#include "battle/behaviours/vocabulary/proxy/PlayMusic.h"

#include "battle/units/unit/Unit.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Describe.h"
#include "presentation/audio/Music.h"

namespace game {

DESCRIBE(UnitActions::BattleProxy::PlayMusic, IUnitAction) {
    FIELD(Clip).Optional();
    FIELD(FadeTime);
    FIELD(StartPosition);
}

void UnitActions::BattleProxy::PlayMusic::Apply(Unit& unit, const UnitActionContext& context) {
    Music::PlayMusic(Clip, FadeTime, StartPosition);
}

}
