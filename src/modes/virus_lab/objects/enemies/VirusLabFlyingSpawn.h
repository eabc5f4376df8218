#pragma once

#include "battle/units/UnitConfigRef.h"
#include "core/math/MinMax.h"
#include "engine/scene/Component.h"
#include "modes/virus_lab/objects/enemies/VirusLabFlyingSettings.h"
#include "modes/virus_lab/objects/loot/VirusLabLootEntry.h"

#include <cstdint>
#include <vector>

namespace game {

class IVirusLabCondition;
class SpawnContext;
class SystemRandom;
class Unit;

/// The lab's one roaming source of flyers: out of sight around the hero, one every SpawnIntervalSeconds, at most
/// MaxAlive at once, and at most MaxPerWindow kills within a rolling window of WindowHours whose kill times are saved.
/// Flyers deal no damage, ignore walls and drop both cash and coins.
class VirusLabFlyingSpawn final : public Component {
public:
    EnemyConfigRef Enemy;  ///< Required.
    float Health = 30.0f;  ///< The least a flyer has.
    float HealthScaleFromAttack = 15.0f;
    float ViewScale = 0.0f;
    std::int32_t SortingOrder = 1000;
    Ref<IVirusLabCondition> AvailableCondition;
    MinMax SpawnRadius{25.0f, 30.0f};
    float SpawnIntervalSeconds = 60.0f;
    std::int32_t MaxAlive = 5;
    std::int32_t MaxPerWindow = 5;
    float WindowHours = 4.0f;
    VirusLabFlyingSettings Flying;
    VirusLabLootEntry Loot;
    VirusLabCoinsLootEntry Coins;

    Ref<game::SpawnContext> SpawnContext;
    float TimeLeft = 0.0f;
    bool Blocked = false;
    std::vector<Handle<Unit>> Alive;

    VirusLabFlyingSpawn();

    void Init();
    void Tick(float deltaTime);
    void RefreshHealth();
    bool IsAvailable() const;
    std::int32_t GetSpawnLimit() const;
    float GetHealth() const;

private:
    Ref<SystemRandom> _random;

    void BuildSpawnContext();
    void SpawnOne();
    void PrepareFlyer(Unit& unit);
    void OnFlyerDeath(Unit& unit);
};

}
