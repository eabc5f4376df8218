#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
class SceneObject;
class Sprite;
}

namespace game {

class IconWithTextUI;
class ResourceFlyEffectConfig;

/// The pictures and fly effects of the game's visual configuration that the reward kinds show.
namespace RewardVisuals {

enum class Picture {
    GoldIcon,
    GoldBack,
    GemsIcon,
    GemsBack,
    EnergyIcon,
    EnergyBack,
    PointsBack,
    BattlePassCoinIcon,
    FrameBack,
    AdsIcon
};
enum class Fly { Gold, Gems, Energy, Item, Boost, BattlePass, GrandKickoff, ClanPoints, ClanGiftPoints };

Ref<Sprite> Get(Picture picture);
Ref<ResourceFlyEffectConfig> Get(Fly fly);
/// The background of a rarity, clamped into the configured ones.
Ref<Sprite> RarityBackground(game::Rarity rarity);
/// The mark that a skin reward puts on its icon; none when the configuration has none.
Handle<SceneObject> SkinMarkForReward();
/// The timer that an unlimited energy reward puts on its icon; none when the configuration has none.
Handle<IconWithTextUI> EnergyTimer();

}

}
