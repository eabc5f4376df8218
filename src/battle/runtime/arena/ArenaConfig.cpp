/*
 * Describes the setup data of a battle for reflection and loads the spawn configurations that it
 * names. An ArenaInfo holds only names, and its spawn asset is loaded when asked for.
 */
#include "battle/runtime/arena/ArenaConfig.h"

#include "battle/behaviours/bot/BotBehaviours.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace game {

DESCRIBE(ArenaInfo) {
    FIELD(Enemy);
    FIELD(Landscape);
    FIELD(Spawn);
    FIELD(Background);
    FIELD(FeatureIds);
}

DESCRIBE(StartMessageData) {
    FIELD(Message);
    FIELD(CharacterName);
    FIELD(CharacterIcon).Optional();
    type.Shorthand("Message");
}

DESCRIBE(ArenaConfig::ScaleConfig) {
    FIELD(Amount);
    FIELD(SpawnIntervalScale);
    FIELD(KeepProcessDuration);
    FIELD(Hp);
    FIELD(Damage);
    FIELD(BossHp);
    FIELD(BossDamage);
    FIELD(Power);
    FIELD(PowerUI);
}

DESCRIBE(ArenaConfig::DropAmountConfig) {
    FIELD(MainChainLevel);
    FIELD(GoldPerHour);
    FIELD(GoldRush);
    FIELD(Blueprints);
    FIELD(Energy);
    FIELD(Eggs);
    FIELD(Bones);
}

// Features, WaveRewards and EndLevelAction are not described, so code has to fill them in.
DESCRIBE(ArenaConfig) {
    FIELD(Infos);
    FIELD(BattleType);
    FIELD(StartMessage);
    FIELD(Drop);
    FIELD(Scale);
    FIELD(OverrideEnergyDropChance);
    FIELD(BotsCount);
    FIELD(BotBehaviours).Optional();
    FIELD(HeroInitAction).Optional();
    FIELD(PlayerMask);
    FIELD(EnemyMask);
    FIELD(DynamicPower).Optional();
    FIELD(DamageEffectsCountOverride);
}

Ref<SpawnConfig> ArenaInfo::LoadSpawn() const {
    return Assets::Load<SpawnConfig>("Spawns/" + Spawn);
}

// Calls compound: 2 and then 3 gives 6 times the start value. The factors begin at zero and stay
// there unless set before the call. Amount, SpawnIntervalScale and both power values are left
// alone.
void ArenaConfig::ScaleConfig::Multiply(float factor) {
    Hp *= factor;
    Damage *= factor;
    BossHp *= factor;
    BossDamage *= factor;
}

// Arena reads the features without a null test, so a new configuration starts with an empty set.
ArenaConfig::ArenaConfig() : Features(New<ActiveArenaFeatures>()) {}

Ref<SpawnConfig> ArenaConfig::LoadMainSpawn() const {
    return Infos.at(0).LoadSpawn();
}

}
