#pragma once

#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/units/effects/StatusEffect.h"

namespace game {

class IValueGetter;

namespace StatusEffectEndConditions {

/// Gives every application of an effect an end condition of its own.
/// In content: "Permanent", "Infinite", or the seconds that it lasts.
class ICreator : public virtual Object {
public:
    virtual Ref<StatusEffectEndCondition> Create() = 0;
};

/// An end condition that can tell how long it has left.
class IRemainTime : public virtual Object {
public:
    /// Seconds.
    virtual float RemainTime() const = 0;
};

/// Never ends, and cannot be removed.
class Permanent final : public StatusEffectEndCondition, public ICreator {
public:
    bool Update(float time) override { return true; }
    bool IsPermanent() const override { return true; }
    Ref<StatusEffectEndCondition> Create() override;
};

/// Lasts until an action removes it.
class Infinite final : public StatusEffectEndCondition, public ICreator {
public:
    bool Update(float time) override { return true; }
    Ref<StatusEffectEndCondition> Create() override;
};

/// Ends when its time has run out.
class ByTime final : public StatusEffectEndCondition, public IRemainTime {
public:
    /// Reads the time once for each application.
    class Creator final : public ICreator {
    public:
        Ref<IValueGetter> Time = New<ValueGetters::Value>();  ///< Seconds.
        bool UseHeroEffectDurationMultiplayer = false;        ///< Has no effect.

        Ref<StatusEffectEndCondition> Create() override;
    };

    float ReaminTime = 0.0f;  ///< Seconds.

    explicit ByTime(float time = 0.0f) : ReaminTime(time) {}

    bool Update(float time) override;
    float RemainTime() const override { return ReaminTime; }
};

}

}
