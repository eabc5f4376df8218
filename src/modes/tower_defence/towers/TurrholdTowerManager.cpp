/*
 * Turns built towers into fighting units for a battle and back into their peace visuals
 * afterwards. CreateTowerUnits hides each point's visual and puts a unit in its place, with a
 * weapon copy for the level, the visual's scale and facing, and an entry in the level-of-detail
 * switch. DestroyTowerUnits undoes this in reverse: views go home, units are destroyed and visuals
 * return, turned as the units were. In between, the manager holds the weapon and burn copies made
 * for the fight, and its list of burn copies is how a tower burn is told from other effects.
 */
#include "modes/tower_defence/towers/TurrholdTowerManager.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitNoMove.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/reflect/Reflection.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/tower_defence/build_points/TurrholdTowerBuildPoint.h"
#include "modes/tower_defence/physics/TurrholdPhysics.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdConfig.h"
#include "modes/tower_defence/state/TurrholdTowersConfig.h"
#include "modes/tower_defence/towers/TurrholdOverrideWeapon.h"
#include "modes/tower_defence/towers/TurrholdTowerMaterialSwitch.h"
#include "modes/tower_defence/towers/TurrholdTowerTypeConfig.h"

namespace game {

namespace {

/// The seconds over which a returned peace visual turns to the focus point.
constexpr float VisualTurnDuration = 2.0f;

}

void TurrholdTowerManager::Init(TurrholdComponent& component, Ref<TurrholdConfig> config,
                                Handle<engine::Transform> focusPoint, Handle<engine::Transform> batchedRoot) {
    Component = component;
    Config = std::move(config);
    FocusPoint = focusPoint;
    const TurrholdTowersConfig* towers = Config ? Config->TowersConfig.Get() : nullptr;
    // Without a towers config the switch gets the same radius and band as its own defaults.
    Lod->Init(batchedRoot, towers ? towers->LodRadius : 5.0f, towers ? towers->LodRadiusDelta : 1.0f);
}

void TurrholdTowerManager::CreateTowerUnits(const std::vector<Handle<TurrholdTowerBuildPoint>>& points,
                                            TurrholdPhysics* physics) {
    // Copies of an earlier fight are released first. Towers is not emptied here, so units of an
    // earlier call need DestroyTowerUnits before this.
    DestroyRuntimeClones();
    for (const Handle<TurrholdTowerBuildPoint>& point : points) {
        if (point) {
            CreateTowerUnit(*point, physics);
        }
    }
}

// Needs a running battle, a level of at least 1, a type with a unit config and a visual; otherwise
// the point gets no unit and its visual stays as it is.
void TurrholdTowerManager::CreateTowerUnit(TurrholdTowerBuildPoint& point, TurrholdPhysics* physics) {
    if (!Component || !Battle::Active) {
        return;
    }
    const std::int32_t level = Component->GetBuildPointState(point.PointId()).Level;
    if (level < 1) {
        return;
    }
    // Levels count from 1 and the lookup from 0: level 3 asks for index 2. It answers with the
    // tower type and the level within that type, which the weapon values below use.
    const TurrholdTowerBuildPoint::TypeAndLevel typed = point.GetTowerTypeAndLevel(level - 1);
    if (!typed.Type || !typed.Type->UnitConfig || !point.CurrentVisual) {
        return;
    }
    engine::SceneObject& visual = *point.CurrentVisual;
    const Vector2 position = visual.GetTransform().Position2D();
    if (ApplyBackSorting) {
        ApplyTowerSorting(visual);
    }
    // Only switched off, not destroyed: its scale and facing are still read below, and it comes
    // back after the fight.
    visual.SetActive(false);
    const Ref<Unit> unit = Battle::Active->CreateUnit(*typed.Type->UnitConfig, position);
    // Towers take no damage in the fight.
    unit->Health->IgnoreDamage = true;
    OverrideTowerWeapon(*unit, *typed.Type, typed.Level);
    FitViewToVisual(*unit, visual.GetTransform());
    const Handle<UnitView> view = unit->Transform->View;
    if (physics && view) {
        // The body is found among the view's parents, so this must run while the view is still
        // under it; the batched look moves the view away.
        if (const Handle<UnitRigidbody> body = view->GetComponentInParent<UnitRigidbody>(); body && body->Rigidbody) {
            TurrholdPhysics::EnableKinematicContacts(*body->Rigidbody);
        }
    }
    // After OverrideTowerWeapon, which may run the mover's Init, so the facing is set on an
    // initialised mover.
    TakeVisualFacing(*unit, visual);
    Towers.push_back({unit, point});
    // A view without a material switch gives none here; Register then ignores the tower, which
    // keeps the normal look.
    const Handle<TurrholdTowerMaterialSwitch> materialSwitch =
        view ? view->GetComponentInChildren<TurrholdTowerMaterialSwitch>(Inactive::Include) : nullptr;
    Lod->Register(*unit, materialSwitch);
}

// Fills the action with the level's values and applies it at once, with the tower itself as the
// owner. Without a towers config both effects are none, so damage, range and fire rate still
// change but no burn or freeze is rewired. Burn damage comes from the type and is the same at each
// of its levels.
void TurrholdTowerManager::OverrideTowerWeapon(Unit& unit, const TurrholdTowerTypeConfig& type, int localLevel) {
    const TurrholdTowersConfig* towers = Config ? Config->TowersConfig.Get() : nullptr;
    const auto action = New<TurrholdOverrideWeapon>();
    action->Damage = type.GetDamage(localLevel);
    action->Range = type.GetRange(localLevel);
    action->Firerate = type.GetFirerate(localLevel);
    action->FreezDuration = type.GetFreezDuration(localLevel);
    action->FreezEffect = towers ? towers->FreezEffect : nullptr;
    action->BurnDamage = type.BaseBurnDamage;
    action->BurnDuration = type.GetBurnDuration(localLevel);
    action->BurnEffect = towers ? towers->BurnEffect : nullptr;
    action->Manager = *this;
    action->Apply(unit, {unit});
}

void TurrholdTowerManager::FitViewToVisual(Unit& unit, engine::Transform& visual) {
    // The scale is taken from the visual's X alone, so visuals should be scaled evenly.
    unit.Transform->SetViewScale(visual.WorldScale().X);
    const Handle<UnitView> view = unit.Transform->View;
    if (!view) {
        return;
    }
    engine::Transform& viewTransform = view->GetTransform();
    const Vector3 scale = viewTransform.LocalScale();
    // Only the depth is changed; X and Y stay as they are after SetViewScale.
    viewTransform.SetLocalScale({scale.X, scale.Y, 0.1f});
    if (HideUnitVisuals) {
        HideUnitRenderers(unit);
    }
    if (ApplyBackSorting) {
        ApplyTowerSorting(view->GetSceneObject());
    }
}

void TurrholdTowerManager::TakeVisualFacing(Unit& unit, engine::SceneObject& visual) {
    // Inactive objects must be included, since the visual is already switched off.
    const Handle<UnitView> visualView = visual.GetTransform().GetComponentInChildren<UnitView>(Inactive::Include);
    auto* noMove = Cast<UnitNoMove>(unit.Move.AsObject());
    // Only a UnitNoMove takes the facing; a unit with another mover keeps its own.
    if (visualView && visualView->ViewRoot && noMove) {
        noMove->SetRotation(visualView->ViewRoot->LocalRotation());
    }
}

void TurrholdTowerManager::DestroyTowerUnits(const std::vector<Handle<TurrholdTowerBuildPoint>>& points) {
    // Must come before the units are destroyed, so that each view is back under its body when the
    // unit goes.
    Lod->End();
    for (const TowerEntry& entry : Towers) {
        if (entry.Unit && entry.BuildPoint) {
            ReturnVisual(entry);
        }
    }
    Towers.clear();
    // After the units are gone, so that the weapon copies are held for as long as the towers
    // fight.
    DestroyRuntimeClones();
    // Catches visuals still hidden because their unit was already gone and ReturnVisual was
    // skipped. They return without taking a new facing.
    for (const Handle<TurrholdTowerBuildPoint>& point : points) {
        if (point && point->CurrentVisual && !point->CurrentVisual->IsActiveSelf()) {
            point->CurrentVisual->SetActive(true);
        }
    }
}

// Expects both the unit and the build point to be present, which the caller checks.
void TurrholdTowerManager::ReturnVisual(const TowerEntry& entry) {
    TurrholdTowerBuildPoint& point = *entry.BuildPoint;
    const Handle<UnitView> view = entry.Unit->Transform->View;
    if (view && view->ViewRoot) {
        // Read before the unit is destroyed. The visual so starts from the tower's last facing and
        // turns to the focus point from there.
        point.SetVisualRotation(view->ViewRoot->LocalRotation());
    }
    if (Battle::Active) {
        Battle::Active->DestroyUnit(*entry.Unit);
    }
    if (!point.CurrentVisual) {
        return;
    }
    point.CurrentVisual->SetActive(true);
    if (FocusPoint) {
        point.RotateVisualToSmooth(FocusPoint->Position2D(), VisualTurnDuration);
    }
}

std::vector<Handle<Unit>> TurrholdTowerManager::ActiveTowerUnits() const {
    std::vector<Handle<Unit>> units;
    // Units that are gone are left out, so the result can be shorter than Towers.
    for (const TowerEntry& entry : Towers) {
        if (entry.Unit) {
            units.push_back(entry.Unit);
        }
    }
    return units;
}

void TurrholdTowerManager::ApplyTowerUnitsToSRPFast() {
    Lod->Begin();
}

// Ends the switching for this fight, not just the batched look: the entries are forgotten, and
// UpdateLOD does nothing until towers are registered and begun again.
void TurrholdTowerManager::ApplyTowerUnitsToUISupport() {
    Lod->End();
}

void TurrholdTowerManager::UpdateLOD(Vector2 heroPosition) {
    Lod->Update(heroPosition);
}

Ref<StatusEffectConfig> TurrholdTowerManager::CreateBurnClone(const StatusEffectConfig& effect) {
    Ref<StatusEffectConfig> clone = Clone(effect);
    // Recorded so that IsTurrholdBurn knows the burn as a tower's; a copy made elsewhere would not
    // count.
    BurnClones.insert(clone);
    return clone;
}

// Compares by identity: the shared source effect, or another copy with equal values, is no tower
// burn.
bool TurrholdTowerManager::IsTurrholdBurn(const StatusEffectConfig& effect) const {
    for (const Ref<StatusEffectConfig>& clone : BurnClones) {
        if (clone.Get() == &effect) {
            return true;
        }
    }
    return false;
}

void TurrholdTowerManager::RegisterWeaponClone(Ref<WeaponConfig> weapon) {
    WeaponClones.push_back(std::move(weapon));
}

// Burn actions that still hold a forgotten copy notice it at their next use and make a new one.
void TurrholdTowerManager::DestroyRuntimeClones() {
    BurnClones.clear();
    WeaponClones.clear();
}

// Sets groups as well as renderers so that both agree, and includes inactive children so that
// parts switched on later are sorted too.
void TurrholdTowerManager::ApplyTowerSorting(engine::SceneObject& object) {
    for (const Handle<engine::Renderer>& renderer :
         object.GetTransform().GetComponentsInChildren<engine::Renderer>(Inactive::Include)) {
        renderer->SortingLayer = TowerSortingLayer;
        renderer->SortingOrder = TowerSortingOrder;
    }
    for (const Handle<engine::SortingGroup>& group :
         object.GetTransform().GetComponentsInChildren<engine::SortingGroup>(Inactive::Include)) {
        group->SortingLayer = TowerSortingLayer;
        group->SortingOrder = TowerSortingOrder;
    }
}

void TurrholdTowerManager::HideUnitRenderers(Unit& unit) {
    if (!unit.Transform->View) {
        return;
    }
    for (const Handle<engine::Renderer>& renderer :
         unit.Transform->View->GetTransform().GetComponentsInChildren<engine::Renderer>(Inactive::Include)) {
        // Only the drawing stops. The view's objects stay active, and ReturnVisual can still read
        // the facing from them.
        renderer->SetEnabled(false);
    }
}

}
