#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

class IDamageBonus;
class IDefenceBonus;

/// The numbers of an enemy kind, before the level's power scales them.
class EnemyStats final : public virtual Object {
public:
    bool HealthAsHits = false;  ///< Every hit takes exactly 1.
    float Health = 0.0f;
    float Damage = 0.0f;
    float Speed = 0.0f;
    float Size = 0.0f;  ///< Radius of the solid collider.
    Vector2 ColliderOffset;
    float ViewScale = 1.0f;
    float TouchSizeSerialized = 0.0f;  ///< How far its touch reaches beyond Size.
    Vector2 HitTriggerOffset;
    Vector2 HitTriggerSize;
    std::vector<Ref<IDamageBonus>> DamageBonuses;
    std::vector<Ref<IDefenceBonus>> DefenceBonuses;

    /// At least 0.05.
    float TouchSize() const;
    Ref<EnemyStats> Copy() const;
    /// Takes the values that the override sets; zero means "keep".
    void ApplyOverride(const EnemyStats& overrides);
};

}
