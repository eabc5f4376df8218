#pragma once

#include "battle/units/effects/AffectArea.h"

// Area actions that time, switch and end their area. Only an area that has a lifetime can be ended by them.

namespace game {

class StatusEffectConfig;

}

namespace game::AffectAreaActions {

/// Takes seconds off the lifetime.
class ReduceLifeTime final : public IAffectAreaAction {
public:
    Ref<IValueGetter> Value;

    void Apply(AffectArea& area) override;
};

/// Ends the area in its next update.
class Destroy final : public IAffectAreaAction {
public:
    void Apply(AffectArea& area) override;
};

/// Ends the area once the hero loses a status effect.
class DestroyWhenRemoveEffectFromHero final : public IAffectAreaAction {
public:
    Ref<StatusEffectConfig> Effect;

    void Apply(AffectArea& area) override;
};

/// Makes the next stay tick due at once.
class ResetTimeBeforeStayAction final : public IAffectAreaAction {
public:
    void Apply(AffectArea& area) override;
};

/// Applies Action in the area's next update, and from then on at a period.
class RepeatActionEveryTime final : public IAffectAreaAction {
public:
    Ref<IAffectAreaAction> Action;
    Ref<IFloatValue> Time = Constant(1.0f);

    void Apply(AffectArea& area) override;
};

/// Switches the area on or off.
class SetActive final : public IAffectAreaAction {
public:
    bool Active = false;

    void Apply(AffectArea& area) override;
};

}
