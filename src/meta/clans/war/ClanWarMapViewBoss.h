#pragma once

#include "meta/clans/war/ClanWarMapViewObject.h"

namespace engine {
class Slider;
}

namespace game {

class ClanWarStartBattleUI;
class EnemyConfig;
class UnitView;

/// A boss's lair on the war map: how much of the boss is left, its power against the player's, the boss itself while
/// it is there to fight, and a tap that offers its battle.
class ClanWarMapViewBoss final : public ClanWarMapViewObject {
public:
    Handle<engine::Slider> Hp;
    Handle<Text> HpText;
    Handle<Text> PowerText;
    Handle<Transform> EnemyParent;
    Handle<ClanWarStartBattleUI> ClanWarStartBattleUI;  ///< The popup's template.
    Handle<game::UnitView> UnitView;                    ///< The enemy shown.
    std::int32_t ObjectId = 0;
    float Health = 0.0f;  ///< The boss's damage taken, 0 to 1.

    void Init(std::int32_t objectId, ClanWarMap& map, const ClanWarMapConfig& config) override;
    /// None hides the boss.
    void SetEnemyView(const EnemyConfig* enemy);
    void OnAttack();

private:
    void OpenBattle();
};

}
