#pragma once

#include "engine/reflect/TypeInfo.h"
#include "modes/tower_defence/towers/TurrholdTowerLod.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
}

namespace game {

class StatusEffectConfig;
class TurrholdComponent;
class TurrholdConfig;
class TurrholdPhysics;
class TurrholdTowerBuildPoint;
class TurrholdTowerTypeConfig;
class Unit;
class WeaponConfig;

/// Turns built tower points into fighting towers at a fight start and back into peace visuals when the fight is
/// disposed; owns the weapon and burn copies that the towers' actions make, and the towers' level of detail.
class TurrholdTowerManager final : public virtual Object {
public:
    struct TowerEntry {
        Handle<game::Unit> Unit;
        Handle<TurrholdTowerBuildPoint> BuildPoint;
    };

    /// Process-wide switches, set by nothing.
    static inline bool HideUnitVisuals = false;
    static inline bool ApplyBackSorting = false;
    static constexpr const char* TowerSortingLayer = "Back";
    static constexpr int TowerSortingOrder = 100;

    Handle<TurrholdComponent> Component;
    Ref<TurrholdConfig> Config;
    Handle<engine::Transform> FocusPoint;  ///< Optional.
    std::unordered_set<Ref<StatusEffectConfig>> BurnClones;
    std::vector<Ref<WeaponConfig>> WeaponClones;
    Ref<TurrholdTowerLod> Lod = New<TurrholdTowerLod>();
    std::vector<TowerEntry> Towers;

    void Init(TurrholdComponent& component, Ref<TurrholdConfig> config, Handle<engine::Transform> focusPoint,
              Handle<engine::Transform> batchedRoot);
    /// At every fight start. Physics may be null.
    void CreateTowerUnits(const std::vector<Handle<TurrholdTowerBuildPoint>>& points, TurrholdPhysics* physics);
    /// When the fight is disposed.
    void DestroyTowerUnits(const std::vector<Handle<TurrholdTowerBuildPoint>>& points);
    std::vector<Handle<Unit>> ActiveTowerUnits() const;
    void ApplyTowerUnitsToSRPFast();
    void ApplyTowerUnitsToUISupport();
    void UpdateLOD(Vector2 heroPosition);

    Ref<StatusEffectConfig> CreateBurnClone(const StatusEffectConfig& effect);
    bool IsTurrholdBurn(const StatusEffectConfig& effect) const;
    void RegisterWeaponClone(Ref<WeaponConfig> weapon);
    void DestroyRuntimeClones();

    static void ApplyTowerSorting(engine::SceneObject& object);
    static void HideUnitRenderers(Unit& unit);

private:
    void CreateTowerUnit(TurrholdTowerBuildPoint& point, TurrholdPhysics* physics);
    void OverrideTowerWeapon(Unit& unit, const TurrholdTowerTypeConfig& type, int localLevel);
    void FitViewToVisual(Unit& unit, engine::Transform& visual);
    void TakeVisualFacing(Unit& unit, engine::SceneObject& visual);
    void ReturnVisual(const TowerEntry& entry);
};

}
