/*
 * Holds an enemy's stats and lays one set over another. In an overriding set, zero stands for a
 * value that is not given, so an override can't set a stat to zero that way.
 */
#include "battle/units/unit/EnemyStats.h"

#include "battle/behaviours/vocabulary/IDamageBonus.h"
#include "battle/behaviours/vocabulary/IDefenceBonus.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

namespace {

constexpr float SmallestTouchSize = 0.05f;

void Override(float& own, float other) {
    if (other > 0.0f) {
        own = other;
    }
}

// Both components must be set: (0, 1) leaves the own value alone.
void Override(Vector2& own, Vector2 other) {
    if (other.X != 0.0f && other.Y != 0.0f) {
        own = other;
    }
}

}

DESCRIBE(EnemyStats) {
    FIELD(HealthAsHits);
    FIELD(Health);
    FIELD(Damage);
    FIELD(Speed);
    FIELD(Size);
    FIELD(ColliderOffset);
    FIELD(ViewScale);
    FIELD(TouchSizeSerialized);
    FIELD(HitTriggerOffset);
    FIELD(HitTriggerSize);
    FIELD(DamageBonuses);
    FIELD(DefenceBonuses);
}

float EnemyStats::TouchSize() const {
    return std::max(TouchSizeSerialized, SmallestTouchSize);
}

Ref<EnemyStats> EnemyStats::Copy() const {
    return New<EnemyStats>(*this);
}

// HealthAsHits and the two bonus lists are not overridden.
void EnemyStats::ApplyOverride(const EnemyStats& overrides) {
    Override(Health, overrides.Health);
    Override(Damage, overrides.Damage);
    Override(Speed, overrides.Speed);
    Override(ViewScale, overrides.ViewScale);
    Override(TouchSizeSerialized, overrides.TouchSizeSerialized);
    if (overrides.Size != 0.0f) {
        // Size differs from the other numbers: a negative override counts as given and sets it to
        // 0, so -1 gives 0.
        Size = std::max(overrides.Size, 0.0f);
    }
    Override(ColliderOffset, overrides.ColliderOffset);
    Override(HitTriggerOffset, overrides.HitTriggerOffset);
    Override(HitTriggerSize, overrides.HitTriggerSize);
}

}
