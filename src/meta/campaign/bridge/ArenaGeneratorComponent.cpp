/*
 * Turns the factors a mode asks for into the numbers and configuration its battle runs on.
 * GetScale takes the enemy power of a campaign level, lets AdjustedPower bend it according to the
 * hero's power, and returns a scale. The caller hands that scale to CreateArena, which packs it
 * with the arenas, layer masks, drop amounts and features. Both need Battle::Config to be loaded
 * and read the campaign's state at the moment of the call.
 */
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"

#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/GoldRushComponent.h"
#include "meta/campaign/stage_modes/ShoppingComponent.h"
#include "meta/campaign/stage_modes/ZooComponent.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/menu/MainMenuBattleConfig.h"
#include "meta/modes/AfkChestComponent.h"

#include <algorithm>

namespace game {

PROFILE_COMPONENT(ArenaGenerator, ArenaGeneratorComponent);

ArenaConfig::ScaleConfig ArenaGeneratorComponent::GetScale(float hp, float damage, float bossHp, float bossDamage,
                                                           int powerLevel, bool ignoreAutoAdjust, float amount,
                                                           float powerCoeff, int extraPowerUIStep) const {
    const EnemyPowerConfig& power = *Battle::Config->EnemyPower();
    ArenaConfig::ScaleConfig scale;
    scale.Amount = amount;
    // Must be set before AdjustedPower runs, since that may replace it with a different interval.
    scale.SpawnIntervalScale = 1.0f;
    scale.KeepProcessDuration = false;
    if (bossHp == -1.0f) {
        bossHp = hp;
    }
    if (bossDamage == -1.0f) {
        bossDamage = damage;
    }
    // The global HP scale applies to normal enemies, the hero's boss bonus to bosses. With hp 2,
    // bossHp -1, a global scale of 1.5 and a bonus of 1.2, Hp becomes 3 and BossHp 2.4.
    scale.Hp = power.GlobalHPScale * hp;
    scale.Damage = damage;
    scale.BossHp = bossHp * BossAttackBonus();
    scale.BossDamage = bossDamage;
    if (powerLevel < 1) {
        powerLevel = MainChain().Level();
    }
    const float a = MainChain().GetEnemyPower(powerLevel) * powerCoeff;
    // The displayed power is looked up further along the ladder: power level 10 with an extra step
    // of 1 and a PowerUIStep of 2 shows the power of level 13.
    const float b = MainChain().GetEnemyPower(powerLevel + extraPowerUIStep + power.PowerUIStep) * powerCoeff;
    // Skipping the adjustment also leaves the spawn interval at 1, because AdjustedPower writes it
    // into scale as a side effect.
    const float c = ignoreAutoAdjust ? a : AdjustedPower(a, scale);
    // The adjusted power acts through this factor alone: 150 against a BalanceCoeff of 100
    // multiplies by 1.5. Power, set afterwards, keeps the unadjusted value.
    scale.Multiply(c / power.BalanceCoeff);
    scale.Power = a;
    scale.PowerUI = b;
    return scale;
}

float ArenaGeneratorComponent::AdjustedPower(float a, ArenaConfig::ScaleConfig& scale) const {
    const EnemyPowerConfig& power = *Battle::Config->EnemyPower();
    const auto p = static_cast<float>(MainChainComponent::HeroPower());
    if (p < 1.0f) {
        return a;
    }
    // Converts power differences into levels. It is taken at the current campaign level, even when
    // GetScale was asked for another power level.
    const float s = power.GetScaleChangeFromLevel(MainChain().Level());
    // Enemies ahead of the hero grow stronger still, up to MaxScaleMult. With a 120, p 100, s 10
    // and ScaleMultPerLevel 0.05, the gain is 20 x 0.05 / 10 = 0.1 and the result 132.
    if (a > p) {
        return a * (1.0f + std::min(power.MaxScaleMult, (a - p) * power.ScaleMultPerLevel / s));
    }
    // A hero only slightly ahead changes nothing: with a 100, s 10 and a threshold of 2, power up
    // to 120 returns a as it is. Beyond that d counts the levels past the threshold, starting from
    // 0, so there is no jump at the edge; p 150 gives d = 3, and an EasierMultPerLevel of 0.02
    // yields 94.
    if (p > a + s * power.EasierTrashold) {
        const float d = (p - a - s * power.EasierTrashold) / s;
        const EnemyPowerConfig::SpawnIntervalScaleConfig& interval = power.SpawnIntervalScale;
        const float levels = static_cast<float>(interval.MaxLevels - interval.MinLevels);
        // Position of d between the two level bounds, which must differ. With bounds 1 and 5, d =
        // 3 gives 0.5, and an interval range of 1 to 2 then yields 1.5.
        const float share = std::clamp((d - static_cast<float>(interval.MinLevels)) / levels, 0.0f, 1.0f);
        scale.SpawnIntervalScale = interval.Min + (interval.Max - interval.Min) * share;
        return a * (1.0f - std::min(power.MaxEasierMult, d * power.EasierMultPerLevel));
    }
    return a;
}

/// 1 + DamageBoss / 100 x BossAttack: the hero's boss-damage stat weighed by the evolve configuration.
float ArenaGeneratorComponent::BossAttackBonus() const {
    // Missing stats or a missing evolve configuration count as 0 and leave the factor at 1.
    // DamageBoss 50 with BossAttack 0.4 gives 1.2.
    const Ref<HeroStatsFromMeta>& stats = Equip().Stats();
    const float damageBoss = stats ? stats->DamageBoss : 0.0f;
    const float bossAttack = Evolve().Config() ? Evolve().Config()->BossAttack : 0.0f;
    return 1.0f + damageBoss / 100.0f * bossAttack;
}

/// Arenas without a background get any of the level map's, drawn anew every battle.
void ArenaGeneratorComponent::FillRandomBackgrounds(std::vector<ArenaInfo>& levels) const {
    const MainMenuBattleConfig* map = MainChain().Config() ? MainChain().Config()->MainMenuBattle.Get() : nullptr;
    if (!map) {
        return;
    }
    // Each arena draws separately, so two arenas of one battle can get different backgrounds.
    for (ArenaInfo& arena : levels) {
        if (arena.Background.empty()) {
            arena.Background = map->GetRandomBackground();
        }
    }
}

Ref<ArenaConfig> ArenaGeneratorComponent::CreateArena(BattleType type, std::vector<ArenaInfo> levels,
                                                      const ArenaConfig::ScaleConfig& scale,
                                                      EndLevelAction endLevelAction) const {
    // Has to run before the move below, after which levels no longer holds the arenas.
    FillRandomBackgrounds(levels);
    const Ref<ArenaConfig> config = New<ArenaConfig>();
    config->Infos = std::move(levels);
    config->BattleType = type;
    config->Scale = scale;
    config->Drop = MakeDropAmounts();
    config->EndLevelAction = std::move(endLevelAction);
    const BattleConfig::LayersConfig& layers = Battle::Config->Layers;
    config->PlayerMask = layers.PlayerMask;
    // Enemies live on two layers, with and without collision, and the mask has to cover both.
    config->EnemyMask = LayerMask::Only(layers.Enemy) | LayerMask::Only(layers.EnemyNoCollision);
    config->Features->MainChainLevel = MainChain().Level();
    for (const ArenaInfo& arena : config->Infos) {
        config->Features->ApplyFeatures(arena.FeatureIds);
    }
    return config;
}

// A mode without a configuration is not asked for its amounts, so its fields keep the struct's
// defaults.
ArenaConfig::DropAmountConfig ArenaGeneratorComponent::MakeDropAmounts() const {
    ArenaConfig::DropAmountConfig drop;
    drop.MainChainLevel = MainChain().Level();
    if (AfkChest().Config()) {
        // The chest's yield over 3600 seconds at its present level is the gold for one hour.
        drop.GoldPerHour = static_cast<float>(AfkChest().GoldForSeconds(AfkChest().Level(), 3600));
    }
    if (GoldRush().Config()) {
        drop.GoldRush = GoldRush().GetGold();
    }
    if (Shopping().Config()) {
        drop.Energy = Shopping().GetEnergy();
    }
    if (Zoo().Config()) {
        drop.Eggs = Zoo().GetEggs();
        drop.Bones = Zoo().GetBones();
    }
    drop.Blueprints = 0.0f;
    return drop;
}

}
