/*
 * Derives numbers from the hero of the active battle: stats, wave index, weapons and rerolls. The
 * two stat getters give 0 when there is no battle or hero, while the others reach through both
 * without a test and need them to exist. Operands that are getters themselves are evaluated at the
 * time of the call, so formulas can be nested here as well.
 */
#include "battle/behaviours/vocabulary/getters/HeroGetters.h"

#include "battle/behaviours/vocabulary/getters/BattleReadings.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/weapons/IWeaponCondition.h"
#include "battle/units/weapons/Weapon.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(ValueGetters::ValueOnRerollsCount::OperationTypeEnum, Equals, NotEquals, Less, LessOrEquals, Greater,
              GreaterOrEquals);

DESCRIBE(ValueGetters::HeroStat, IValueGetter) {
    FIELD(Type);
    FIELD(Percent);
}

float ValueGetters::HeroStat::Get() {
    return BattleReadings::HeroStatShare(Type, Percent);
}

DESCRIBE(ValueGetters::HeroStatPercent, IValueGetter) {
    FIELD(Type);
}

float ValueGetters::HeroStatPercent::Get() {
    if (!Battle::Active || !Battle::Active->Hero) {
        return 0.0f;
    }
    return Battle::Active->Hero->Stats->GetStatPercent(Type);
}

DESCRIBE(ValueGetters::ValueByWave, IValueGetter) {
    FIELD(Value);
    FIELD(ByWave);
}

float ValueGetters::ValueByWave::Get() {
    const float start = Value->Get();
    // Growth is linear in the wave index: a Value of 10 with a ByWave of 3 gives 10 at index 0 and
    // 16 at index 2.
    return start + ByWave->Get() * static_cast<float>(Battle::Active->Hero->BattleStats->WaveIndex);
}

DESCRIBE(ValueGetters::ValueByWeapons, IValueGetter) {
    FIELD(Condition);
    FIELD(Value);
}

float ValueGetters::ValueByWeapons::Get() {
    const auto isCounted = [this](const Ref<Weapon>& weapon) { return Condition->IsMet(*weapon); };
    // Counts weapons one by one, so two copies of the same weapon count twice, unlike in
    // ValueByUniqueWeapons.
    const auto count = std::ranges::count_if(Battle::Active->Hero->GetWeapons(), isCounted);
    // Value is evaluated once and then multiplied: 5 with three matching weapons gives 15, and
    // with none 0.
    return Value->Get() * static_cast<float>(count);
}

DESCRIBE(ValueGetters::ValueByUniqueWeapons, IValueGetter) {
    FIELD(Value);
}

float ValueGetters::ValueByUniqueWeapons::Get() {
    // With a Value of 5, two copies of one weapon and one of another give 10.
    return Value->Get() * static_cast<float>(BattleReadings::CountUniqueWeapons(*Battle::Active->Hero));
}

DESCRIBE(ValueGetters::ValueOnRerollsCount, IValueGetter) {
    FIELD(RerollsCount);
    FIELD(OperationType);
    FIELD(TrueValue);
    FIELD(FalseValue);
}

float ValueGetters::ValueOnRerollsCount::Get() {
    // The limit comes from a getter as a float, and is made an integer so that it compares exactly
    // with the reroll count.
    const int limit = Math::ToInt(RerollsCount->Get());
    // Just the chosen getter is evaluated, so the other one's side effects, such as error logs, do
    // not occur.
    return Holds(Battle::Active->Hero->BattleStats->CurrentRerollsCount, limit) ? TrueValue->Get() : FalseValue->Get();
}

bool ValueGetters::ValueOnRerollsCount::Holds(int rerolls, int limit) const {
    switch (OperationType) {
    case OperationTypeEnum::NotEquals:
        return rerolls != limit;
    case OperationTypeEnum::Less:
        return rerolls < limit;
    case OperationTypeEnum::LessOrEquals:
        return rerolls <= limit;
    case OperationTypeEnum::Greater:
        return rerolls > limit;
    case OperationTypeEnum::GreaterOrEquals:
        return rerolls >= limit;
    // Equals has no case of its own and ends here, so a new operation without a case would also
    // act as Equals.
    default:
        return rerolls == limit;
    }
}

}
