#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Layers.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class ActiveArenaFeatures;
class ArenaWave;
class Battle;
class BotBehaviours;
class IDroppedReward;
class IUnitAction;
class SpawnConfig;

/// One arena of a level, by the names of its content.
struct ArenaInfo {
    std::string Enemy;       ///< The one that stands for the level in previews.
    std::string Landscape;   ///< A template under "Levels/".
    std::string Spawn;       ///< An asset under "Spawns/".
    std::string Background;  ///< A template under "Backgrounds/". May be empty.
    std::vector<std::string> FeatureIds;

    /// None when there is no such asset.
    Ref<SpawnConfig> LoadSpawn() const;
};

/// What is said before the first wave, unless the message is empty.
struct StartMessageData {
    std::string Message;  ///< Shown as it is.
    std::string CharacterName;
    Ref<Sprite> CharacterIcon;  ///< Optional; shown only with a name.
};

/// Lets the meta-game scale the health and damage of each wave.
class ISpawnDynamicPower : public virtual Object {
public:
    virtual float GetPower(ArenaWave& wave) = 0;
};

/// All that the meta-game decides about one battle. The battle only reads it. Every reference is optional.
class ArenaConfig final : public virtual Object {
public:
    /// Left at zero, every spawn process shrinks to one enemy.
    struct ScaleConfig {
        float Amount = 0.0f;  ///< Of enemies. Negative leaves counts and intervals as they are.
        float SpawnIntervalScale = 0.0f;
        bool KeepProcessDuration = false;  ///< More spawns come faster instead of for longer.
        float Hp = 0.0f;
        float Damage = 0.0f;
        float BossHp = 0.0f;
        float BossDamage = 0.0f;
        float Power = 0.0f;  ///< This and the next are only carried for the meta-game.
        float PowerUI = 0.0f;

        /// Scales the four factors of health and damage.
        void Multiply(float factor);
        float GetHp(bool boss) const { return boss ? BossHp : Hp; }
        float GetDamage(bool boss) const { return boss ? BossDamage : Damage; }
    };

    /// What the meta-game sizes the rewards of regular enemies by.
    struct DropAmountConfig {
        int MainChainLevel = 0;
        float GoldPerHour = 0.0f;
        float GoldRush = 0.0f;
        float Blueprints = 0.0f;
        float Energy = 0.0f;
        float Eggs = 0.0f;
        float Bones = 0.0f;
    };

    /// What the wave progress bar shows at one wave.
    struct WaveReward {
        Ref<IDroppedReward> Reward;
        bool Collected = false;
    };

    std::vector<ArenaInfo> Infos;  ///< The battle starts in the first; the others are entered by teleport.
    game::BattleType BattleType = game::BattleType::None;
    StartMessageData StartMessage;
    DropAmountConfig Drop;
    ScaleConfig Scale;
    std::optional<float> OverrideEnergyDropChance;  ///< Replaces Battle::UltimateChance.
    int BotsCount = 0;
    Ref<game::BotBehaviours> BotBehaviours;
    Ref<IUnitAction> HeroInitAction;      ///< Applied to every hero before the first wave.
    Ref<ActiveArenaFeatures> Features;    ///< Made by the constructor.
    std::vector<WaveReward> WaveRewards;  ///< By wave index.
    LayerMask PlayerMask = 0x181;         ///< What the hero collides with: layers 0, 7 and 8.
    LayerMask EnemyMask = 0x4200;         ///< What counts as its enemies: layers 9 and 14.
    std::function<std::vector<Ref<IDroppedReward>>(Battle&)> EndLevelAction;  ///< The rewards that a battle earned.
    Ref<ISpawnDynamicPower> DynamicPower;
    int DamageEffectsCountOverride = -1;  ///< From 0 up it replaces the global budget.

    ArenaConfig();

    /// Member-wise: the copy shares Features and the other objects.
    Ref<ArenaConfig> Clone() const { return New<ArenaConfig>(*this); }
    /// That of the first arena. Throws when there is no arena.
    Ref<SpawnConfig> LoadMainSpawn() const;
    int GetDamageEffectsCount(int globalCount) const {
        return DamageEffectsCountOverride < 0 ? globalCount : DamageEffectsCountOverride;
    }
};

}
