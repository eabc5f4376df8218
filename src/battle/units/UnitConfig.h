#pragma once

#include "core/assets/DirectRefMarkers.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Asset.h"

#include <string>

namespace engine {
class Sprite;
class Transform;
}

namespace game {

class IUnitAction;
class IUnitDeathCreate;
class SpawnContext;
class Unit;
class UnitView;

/// A kind of unit: what the battle asks about it, and the way to make one.
///
/// A kind that pools its units adds itself to Battle::UnitConfigs, and keeps every unit that it has built, in use or
/// idle, until Dispose. So a Handle to a unit holds for the whole battle.
class UnitConfig : public Asset, public ILockDirectRef {
public:
    Ref<Sprite> Icon;                     ///< Optional.
    std::string Name;                     ///< A text key.
    Handle<Transform> SpawnMarkTemplate;  ///< Optional: replaces the spawner's warning mark.
    float SpawnMarkTime = 0.0f;
    bool SkipDestroyAtWaveAnd = false;  ///< It outlives the end of its wave.
    Ref<IUnitDeathCreate> DeathFx;      ///< Optional: by default it dissolves.

    virtual Handle<UnitView> GetUnitView() const { return {}; }
    virtual bool IsEnemy() const { return false; }
    virtual bool IsSafe() const { return false; }
    virtual bool IsNeedKillToComplete() const { return IsEnemy(); }
    /// Nothing spawns within this radius of such a unit or of its mark.
    virtual float SpawnBlockDistance() const { return 0.0f; }
    /// Whether a hero who stands on the spot cancels the spawn.
    virtual bool CheckSpawnCancelDistance() const { return true; }
    virtual float GetViewScale() const { return 1.0f; }
    /// Here and below, the spawn context may be none.
    virtual float GetSpawnDistanceToCollider(const Ref<SpawnContext>& context) const { return 0.5f; }
    virtual float GetHealth(const Ref<SpawnContext>& context) const { return 0.0f; }

    /// For Battle::CreateUnit, through which every unit enters a battle.
    virtual Ref<Unit> CreateUnit(Vector2 position, const Ref<SpawnContext>& context) = 0;
    /// Has at least count idle units ready in its pool of the active battle, for a kind that pools its units.
    virtual void PrepareUnits(int count) {}
    /// The battle has ended: forget its units.
    virtual void Dispose() {}
};

/// A kind of unit with an action at its death: the base of enemies, heroes and utility units.
class UnitConfigWithDeathAction : public UnitConfig {
public:
    Ref<IUnitAction> OnDeathAction;  ///< Optional.

    Ref<Unit> CreateUnit(Vector2 position, const Ref<SpawnContext>& context) override;
    virtual Ref<IUnitAction> GetOnDeathAction(const Ref<SpawnContext>& context) const { return OnDeathAction; }

protected:
    virtual Ref<Unit> Create(Vector2 position, const Ref<SpawnContext>& context) = 0;
};

}
