#pragma once

#include "engine/reflect/Asset.h"

namespace game {

class BattleConfig;
class PlayerProfileContainer;
class SaveProgressConfig;

/// The root configuration of the game, the asset "GameConfig": the start of a new player with the configurations
/// that every profile is made with, and the battle's configuration.
class GameConfig final : public Asset {
public:
    Ref<PlayerProfileContainer> InitPlayer;
    Ref<BattleConfig> Battle;
    // TODO(menu): Visual, the VisualConfig of the screens.
    // TODO(heroes): Equipments, Pets and Heroes, the configurations of the hero's gear.
    Ref<SaveProgressConfig> SaveProgress;  ///< Optional: where Facebook sign-in is not offered.
};

}
