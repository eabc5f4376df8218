#pragma once

#include "core/assets/RootRefConfigAsset.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Layers.h"

namespace engine {
class SceneObject;
class Transform;
}

namespace game {

class IUnitAction;
class IValueGetter;
class Unit;

/// What the explosions of units and of projectiles have in common: their reach, their look and their push.
class ExplosionSettings : public virtual Object {
public:
    RootRefConfigAsset Root;  ///< Credited with the damage.
    bool UseRangeGetter = false;
    float Range = 0.0f;
    Ref<IValueGetter> RangeGetter;    ///< Optional. Replaces Range when UseRangeGetter is set.
    Handle<SceneObject> ExplosionFx;  ///< Optional. Drawn for a range of 1.
    Ref<IUnitAction> UnitAction;      ///< Optional. For each unit that is hit.
    LayerMask UnitLayerMask;          ///< Empty: the enemies' layers.
    std::string StatisticsName;

    /// True when the visual would stay for good, as it has nothing that destroys it.
    bool CheckExplosionFx() const;

protected:
    float GetRange() const;
    void InstantiateFx(Vector2 position, float range) const;
    /// From the template's scale, so that a pooled visual does not grow with each use.
    void ScaleFx(Transform& fx, float range) const;
    /// Pushes the unit away from the centre, and gives the velocity of that push.
    static Vector2 KnockBack(Unit& unit, Vector2 centre, float force);
    static void ApplyHeroExplosionActions(Unit& unit);
    /// Throws when the range cannot be read, or the visual would never go.
    void CheckSettings(bool isFxPooled) const;
};

}
