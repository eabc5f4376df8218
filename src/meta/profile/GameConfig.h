#pragma once

#include "engine/reflect/Asset.h"

namespace game {

class BattleConfig;
class EquipmentsConfig;
class HeroesConfig;
class PetsConfig;
class PlayerProfileContainer;
class SaveProgressConfig;
class VisualConfig;

/// The root configuration of the game, the asset "GameConfig": the start of a new player with the configurations
/// that every profile is made with, and the battle's configuration.
class GameConfig final : public Asset {
public:
    Ref<PlayerProfileContainer> InitPlayer;
    Ref<BattleConfig> Battle;
    Ref<VisualConfig> Visual;
    Ref<EquipmentsConfig> Equipments;      ///< Optional until the game has its gear.
    Ref<PetsConfig> Pets;                  ///< Optional until the game has its pets.
    Ref<HeroesConfig> Heroes;              ///< Optional until the game has its heroes.
    Ref<SaveProgressConfig> SaveProgress;  ///< Optional: where Facebook sign-in is not offered.
};

}
