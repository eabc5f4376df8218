#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace engine {
class Slider;
}

namespace game {

class ItemListUI;
class ModalWindow;
class PriceIconUI;
class Text;

/// The battle offer of a raid boss: the boss with the health the clan has left it, the powers, the attacks left or the
/// price of a paid one, and what a lost and a won battle bring.
class ClanRaidStartUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> Window;
    Handle<Text> BossHpText;
    Handle<engine::Slider> BossHp;
    Handle<SceneObject> BossPanel;        ///< Optional.
    Handle<SceneObject> BossRewardPanel;  ///< Optional.
    Handle<SceneObject> BossPlus;         ///< Optional.
    Handle<Transform> BossContainer;
    Handle<ItemListUI> LoseReward;
    Handle<ItemListUI> WinReward;
    Handle<Text> Attemps;
    Handle<Text> Power;
    Handle<Text> MyPower;
    Handle<Text> Caption;
    Handle<PriceIconUI> StartPrice;
    Handle<SceneObject> PaidAttempButton;
    std::int32_t Stage = 0;

    void Init(std::int32_t stage);
    void OnStart();
};

}
