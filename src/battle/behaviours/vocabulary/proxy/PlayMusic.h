#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace engine {
class AudioClip;
}

namespace game {

class Unit;

namespace UnitActions::BattleProxy {

/// Cross-fades to another track.
class PlayMusic final : public IUnitAction {
public:
    Ref<AudioClip> Clip;    ///< None fades the music out.
    float FadeTime = 0.0f;  ///< Seconds, as is the next.
    float StartPosition = 0.0f;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
