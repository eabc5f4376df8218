#include "battle/behaviours/executors/DamageConditions.h"

#include "battle/units/Damage.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(DamageConditions::All, DamageConditions::IDamageCondition) {
    FIELD(Conditions).Optional();
}

DESCRIBE(DamageConditions::Any, DamageConditions::IDamageCondition) {
    FIELD(Conditions).Optional();
}

DESCRIBE(DamageConditions::Not, DamageConditions::IDamageCondition) {
    FIELD(Condition).Optional();
}

DESCRIBE(DamageConditions::IsDamageType, DamageConditions::IDamageCondition) {
    FIELD(DamageType);
}

namespace DamageConditions {

bool All::IsMet(const Damage& damage, Unit& receiver) {
    return std::ranges::all_of(Conditions, [&](const Ref<IDamageCondition>& condition) {
        return !condition || condition->IsMet(damage, receiver);
    });
}

bool Any::IsMet(const Damage& damage, Unit& receiver) {
    if (Conditions.empty()) {
        return true;
    }
    return std::ranges::any_of(Conditions, [&](const Ref<IDamageCondition>& condition) {
        return !condition || condition->IsMet(damage, receiver);
    });
}

bool Not::IsMet(const Damage& damage, Unit& receiver) {
    return !Condition || !Condition->IsMet(damage, receiver);
}

bool IsDamageType::IsMet(const Damage& damage, Unit& receiver) {
    return damage.DamageType == DamageType;
}

}

}
