#pragma once

#include "battle/units/effects/AffectArea.h"

// Area actions that work on their area's view. Without the view or its part they do nothing.

namespace game {

class AffectAreaEndTimerUI;

}

namespace game::AffectAreaActions {

/// Plays a named animation.
class PlayAnimation final : public IAffectAreaAction {
public:
    std::string Name;
    bool SkipIfPlaying = false;

    void Apply(AffectArea& area) override;
};

/// Stops the animations.
class StopAllAnimations final : public IAffectAreaAction {
public:
    void Apply(AffectArea& area) override;
};

/// Shows the seconds that the area has left.
class InitEndTimerUI final : public IAffectAreaAction {
public:
    Handle<AffectAreaEndTimerUI> EndTimer;  ///< A template; without one, the label on the view serves.

    void Apply(AffectArea& area) override;
};

}
