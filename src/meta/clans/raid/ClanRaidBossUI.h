#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace engine {
class Slider;
}

namespace game {

class ClanRaidStartUI;
class EnemyConfig;
class Text;
class UnitView;

/// A boss on the raid's path: locked and still until the clan's levels reach it, then fought until the clan has taken
/// all of its health, after which its chest waits to be opened.
class ClanRaidBossUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> Chest;      ///< Optional.
    Handle<SceneObject> ChestOpen;  ///< Optional.
    Handle<SceneObject> Raid;       ///< Optional.
    Handle<SceneObject> Boss;       ///< Optional.
    Handle<Transform> BossContainer;
    Handle<engine::Slider> BossHpSlider;
    Handle<Text> BossHp;  ///< Optional.
    Handle<game::ClanRaidStartUI> ClanRaidStartUI;
    std::int32_t Stage = 0;
    Ref<EnemyConfig> BossEnemyConfig;
    bool CanStart = false;

    void Init(std::int32_t stage);
    void OnBoss();
    void OnChest();

private:
    void ShowBoss(const Ref<EnemyConfig>& enemy, bool locked);
    std::int32_t UnlockLevel() const;
    float HealthTaken() const;
};

}
