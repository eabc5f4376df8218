#pragma once

#include "meta/clans/war/ClanWarMap.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <optional>

namespace engine {
class Slider;
}

namespace game {

class ArenaConfig;
class EnemyConfig;
class HeroViewForUI;
class ItemListUI;
class ModalWindow;
class PriceIconUI;
class Text;
class UnitView;

/// The battle offer of a war point or a boss: who waits there and how strong, what a win brings, the attempts left,
/// and the price of one more when none is left.
class ClanWarStartBattleUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> Window;
    Handle<ItemListUI> Rewards;
    Handle<engine::Slider> OpponentHealth;
    Handle<Text> OpponentHealthText;
    Handle<SceneObject> BossPanel;
    Handle<Transform> BossContainer;
    Handle<Text> Power;
    Handle<Text> MyPower;
    Handle<Text> Caption;
    Handle<Text> Description;
    Handle<PriceIconUI> StartPrice;
    Handle<SceneObject> BuyMovesButton;
    Handle<HeroViewForUI> OpponentHero;  ///< Optional.
    Handle<SceneObject> Buttons;
    Handle<Text> Attemps;
    std::optional<ClanWarMap::Point> Point;
    Ref<ArenaConfig> BossArena;
    float BossHealth = 0.0f;

    void Init(const ClanWarMap::Point& point);
    void InitBoss(std::int32_t objectId, float health);
    void OnStartBattle();
    void BuyMoves();
    void SimulateBattle(bool win) {}

private:
    void ShowAttempts();
    void ShowHealth(float shown, bool visible);
    void ShowEnemy(const EnemyConfig* enemy);
    float OwnPower() const;
    bool HasAttemptOrCanBuy() const;
};

}
