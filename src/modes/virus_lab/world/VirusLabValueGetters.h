#pragma once

#include "core/values/IValueGetter.h"

// What the virus lab's texts and bonuses read of the lab's running battle.

namespace game::ValueGetters {

/// How many items the current lab battle's bag holds; 0 without a battle or a bag.
class VirusLabInventoryCapacityValue final : public IValueGetter {
public:
    float Get() override;
};

/// The cash bonus of the current lab battle's bag, in percent: (its cash loot multiplier - 1) x 100; 0 without a
/// battle or a bag.
class VirusLabCashPercentValue final : public IValueGetter {
public:
    float Get() override;
};

/// How many weapons the active battle's hero carries; 0 without a battle or a hero.
class VirusLabWeaponCountValue final : public IValueGetter {
public:
    float Get() override;
};

}
