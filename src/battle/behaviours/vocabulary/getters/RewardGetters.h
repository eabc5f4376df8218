#pragma once

#include "core/values/IValueGetter.h"

namespace game {

namespace ValueGetters {

/// The gold of so many hours of patrol, fractions kept.
class PatrolGoldReward final : public IValueGetter {
public:
    float Hours = 0.0f;

    float Get() override;
};

/// Turns a share of a mode's reward into a whole count of at least 1.
class ModeReward : public IValueGetter {
public:
    float Part = 0.0f;

protected:
    float CountOf(float amount) const;
};

/// A share of the gold rush's reward.
class GoldRushModeReward final : public ModeReward {
public:
    float Get() override;
};

/// A share of the arena's blueprints.
class BlueprintModeReward final : public ModeReward {
public:
    float Get() override;
};

/// A share of the arena's energy.
class EnergyModeReward final : public ModeReward {
public:
    float Get() override;
};

/// A share of the arena's eggs.
class EggModeReward final : public ModeReward {
public:
    float Get() override;
};

/// A share of the arena's bones.
class BonesModeReward final : public ModeReward {
public:
    float Get() override;
};

}

}
