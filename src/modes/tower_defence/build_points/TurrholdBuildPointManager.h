#pragma once

#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class Hero;
class TurrholdComponent;
class TurrholdConfig;
class TurrholdEquipBuildPoint;
struct TurrholdEquipStep;
class TurrholdTowerBuildPoint;
class TurrholdWeaponEntry;

/// Runs the payments of every build point each frame of peace, and applies what a completed step buys: a tower
/// visual on a tower point, a weapon on the hero at an equipment point.
class TurrholdBuildPointManager final : public virtual Object {
public:
    Handle<TurrholdComponent> Component;
    Ref<TurrholdConfig> Config;
    Handle<game::Hero> Hero;               ///< The persistent hero; replaced at each fight start.
    Handle<engine::Transform> FocusPoint;  ///< Where tower visuals turn. Optional.

    void Init(TurrholdComponent& component, Ref<TurrholdConfig> config, Handle<game::Hero> hero,
              Handle<engine::Transform> focusPoint);
    void SetHero(Handle<game::Hero> hero) { Hero = hero; }

    /// Every frame while the scene is at peace.
    void UpdateBuildPoints(float deltaTime, const std::vector<Handle<TurrholdTowerBuildPoint>>& towerPoints,
                           const std::vector<Handle<TurrholdEquipBuildPoint>>& equipPoints);
    void RestoreTowerVisual(TurrholdTowerBuildPoint& point);
    void UpdateTowerVisual(TurrholdTowerBuildPoint& point) { RestoreTowerVisual(point); }

    /// The hero side: what bought weapons do to the hero.
    void ApplyEquipmentPurchase(TurrholdEquipBuildPoint& point);
    void RestoreEquipment(TurrholdEquipBuildPoint& point);
    void ApplyEquipStep(const TurrholdEquipStep* step, bool withTraitsAndBonuses);
    void ReplaceWeaponByType(game::Hero& hero, const TurrholdWeaponEntry& entry, bool withTraits);
    void ApplyHeroAttackFromEquipment(const std::vector<Handle<TurrholdEquipBuildPoint>>& equipPoints);
    float GetWeaponDps(const TurrholdWeaponEntry* entry) const;
};

}
