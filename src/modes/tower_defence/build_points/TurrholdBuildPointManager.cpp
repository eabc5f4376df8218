/*
 * Turns the saved level of each build point into what stands on the map and what the hero carries.
 * Each update drives the payments, and a completed step leads at once to a tower visual or a
 * weapon. RestoreTowerVisual and RestoreEquipment rebuild the same results from the level alone,
 * with no payment. A level counts completed steps, so the step bought last has index level - 1.
 * Changes to the hero are handed to TurrholdHeroEquipment. Init must come first, since the methods
 * that read levels return early without Component.
 */
#include "modes/tower_defence/build_points/TurrholdBuildPointManager.h"

#include "battle/runtime/hero/Hero.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/heroes/EquipmentClass.h"
#include "modes/tower_defence/build_points/TurrholdEquipBuildPoint.h"
#include "modes/tower_defence/build_points/TurrholdTowerBuildPoint.h"
#include "modes/tower_defence/state/BuildPointState.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdConfig.h"
#include "modes/tower_defence/state/TurrholdEquipStep.h"
#include "modes/tower_defence/state/TurrholdHeroEquipment.h"
#include "modes/tower_defence/state/TurrholdSpendConfig.h"
#include "modes/tower_defence/towers/TurrholdTowerMaterialSwitch.h"
#include "modes/tower_defence/towers/TurrholdTowerTypeConfig.h"

namespace game {

void TurrholdBuildPointManager::Init(TurrholdComponent& component, Ref<TurrholdConfig> config, Handle<game::Hero> hero,
                                     Handle<engine::Transform> focusPoint) {
    Component = component;
    Config = std::move(config);
    Hero = hero;
    FocusPoint = focusPoint;
}

void TurrholdBuildPointManager::UpdateBuildPoints(float deltaTime,
                                                  const std::vector<Handle<TurrholdTowerBuildPoint>>& towerPoints,
                                                  const std::vector<Handle<TurrholdEquipBuildPoint>>& equipPoints) {
    if (!Component) {
        return;
    }
    // Without a config the points are still updated, with a null spend config.
    const TurrholdSpendConfig* spend = Config ? Config->SpendConfig.Get() : nullptr;
    for (const Handle<TurrholdTowerBuildPoint>& point : towerPoints) {
        if (!point) {
            continue;
        }
        // The finished step must already be counted in the saved level when UpdateSpending returns
        // true, because both follow-up calls look up what was bought at level - 1.
        if (point->UpdateSpending(deltaTime, *Component, spend)) {
            RestoreTowerVisual(*point);
        }
        // A tower point's UI is refreshed only while the hero is inside or a fill has begun;
        // equipment points show their UI at all times, so they are refreshed every frame.
        if (point->HeroInside() || point->CurrentFillProgress() > 0.0f) {
            point->RefreshUI();
        }
    }
    for (const Handle<TurrholdEquipBuildPoint>& point : equipPoints) {
        if (!point) {
            continue;
        }
        if (point->UpdateSpending(deltaTime, *Component, spend)) {
            ApplyEquipmentPurchase(*point);
        }
        point->RefreshUI();
    }
}

void TurrholdBuildPointManager::RestoreTowerVisual(TurrholdTowerBuildPoint& point) {
    if (!Component) {
        return;
    }
    const std::int32_t level = Component->GetBuildPointState(point.PointId()).Level;
    // Runs before the level check, so that a point with nothing built still gets its empty place
    // updated.
    point.UpdateEmptyPlace(level);
    if (level < 1) {
        return;
    }
    // The standing tower is one below the saved level, which points at the next one to buy: level
    // 3 shows global level 2.
    const TurrholdTowerBuildPoint::TypeAndLevel standing = point.GetTowerTypeAndLevel(level - 1);
    if (!standing.Type) {
        return;
    }
    point.SetVisual(standing.Type->GetTemplate(standing.Level));
    if (!point.CurrentVisual) {
        return;
    }
    // Inactive children are searched too, so a switch on a disabled part of the visual is still
    // found.
    const Handle<TurrholdTowerMaterialSwitch> materialSwitch =
        point.CurrentVisual->GetTransform().GetComponentInChildren<TurrholdTowerMaterialSwitch>(Inactive::Include);
    if (materialSwitch) {
        materialSwitch->ToUISupport();
    }
    if (FocusPoint) {
        point.RotateVisualTo(FocusPoint->Position2D());
    }
}

void TurrholdBuildPointManager::ApplyEquipmentPurchase(TurrholdEquipBuildPoint& point) {
    if (!Component) {
        return;
    }
    // The first purchase raises the level to 1 and applies EquipSteps[0]. The range check drops a
    // level of 0 or one beyond the list.
    const std::int32_t bought = Component->GetBuildPointState(point.PointId()).Level - 1;
    if (bought >= 0 && bought < static_cast<std::int32_t>(point.EquipSteps.size())) {
        ApplyEquipStep(&point.EquipSteps[bought], false);
    }
}

void TurrholdBuildPointManager::RestoreEquipment(TurrholdEquipBuildPoint& point) {
    if (!Component) {
        return;
    }
    // Only the latest bought weapon of each class is put back, not every step. A class with
    // nothing bought passes a null step on.
    const std::int32_t level = Component->GetBuildPointState(point.PointId()).Level;
    ApplyEquipStep(point.FindPreviousStepOfSameClass(level, EquipmentClass::MeleeWeapon), true);
    ApplyEquipStep(point.FindPreviousStepOfSameClass(level, EquipmentClass::RangedWeapon), true);
}

void TurrholdBuildPointManager::ApplyEquipStep(const TurrholdEquipStep* step, bool withTraitsAndBonuses) {
    TurrholdHeroEquipment::ApplyEquipStep(Hero.Get(), step, withTraitsAndBonuses);
}

void TurrholdBuildPointManager::ReplaceWeaponByType(game::Hero& hero, const TurrholdWeaponEntry& entry,
                                                    bool withTraits) {
    TurrholdHeroEquipment::ReplaceWeaponByType(hero, entry, withTraits);
}

void TurrholdBuildPointManager::ApplyHeroAttackFromEquipment(
    const std::vector<Handle<TurrholdEquipBuildPoint>>& equipPoints) {
    if (!Hero || equipPoints.empty() || !Component || !Config) {
        return;
    }
    // Sums the latest melee and ranged weapon of every point, so two points that each sold both
    // classes contribute four weapons. A class with no bought step adds 0.
    float dps = 0.0f;
    for (const Handle<TurrholdEquipBuildPoint>& point : equipPoints) {
        if (!point) {
            continue;
        }
        const std::int32_t level = Component->GetBuildPointState(point->PointId()).Level;
        for (const EquipmentClass kind : {EquipmentClass::MeleeWeapon, EquipmentClass::RangedWeapon}) {
            const TurrholdEquipStep* step = point->FindPreviousStepOfSameClass(level, kind);
            dps += step ? GetWeaponDps(step->Weapon.Get()) : 0.0f;
        }
    }
    TurrholdHeroEquipment::AddHeroAttack(*Hero, *Config, dps);
}

float TurrholdBuildPointManager::GetWeaponDps(const TurrholdWeaponEntry* entry) const {
    return TurrholdHeroEquipment::GetWeaponDps(entry);
}

}
