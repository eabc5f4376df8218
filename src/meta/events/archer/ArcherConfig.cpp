/*
 * Lists the event's authored fields for reflection, prepares its levels for a build and checks the
 * finished content. The two passes are separate: OnPreprocessBuild walks every stage of every
 * ladder and hands each level a label saying where it sits, while CheckContent changes nothing and
 * reports the first broken rule through Throw. Both run the base event's pass first, so its
 * problems come up before the archer's own.
 */
#include "meta/events/archer/ArcherConfig.h"

#include "battle/runtime/hero/ArcherBattleSkillConfig.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/events/archer/ArcherMetaSkillConfig.h"
#include "meta/events/archer/ArcherUI.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/rewards/RewardsList.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"

namespace game {

DESCRIBE(ArcherConfig::StageData) {
    FIELD(HPScale);
    FIELD(DamageScale);
    FIELD(ExpectedSpentCoin);
    FIELD(Level);
}

DESCRIBE(ArcherConfig::StagesVariant) {
    FIELD(Weapon);
    FIELD(Stages);
}

DESCRIBE(ArcherConfig::PowerDisplayConfig) {
    FIELD(PowerStart);
    FIELD(PerCoin);
    FIELD(ColorThreshold);
    FIELD(NormalColor);
    FIELD(AdvantageColor);
    FIELD(DisadvantageColor);
}

DESCRIBE(ArcherConfig::PresetSkills) {
    FIELD(Skills);
    type.Shorthand("Skills");
}

DESCRIBE(ArcherConfig, EventWithRewardsActiveByTimeConfig) {
    FIELD(CoinsIcon).Optional();
    FIELD(CoinsBack).Optional();
    FIELD(CoinsFlyEffect).Optional();
    FIELD(UI);
    FIELD(DiscountUI).Optional();
    FIELD(StartCoins);
    FIELD(GemsPerCoinCompensation);
    FIELD(MaxAttempts);
    FIELD(AttemptReplenishTime);
    FIELD(MainRewardPacks);
    FIELD(CameraCornerOffset);
    FIELD(BattleSkills);
    FIELD(ExperienceBattleSkill).Optional();
    FIELD(PowerAssist);
    FIELD(PowerDisplay);
    FIELD(RewardsByStages);
    FIELD(StagesVariants);
    FIELD(SlotPrices);
    FIELD(RollCount);
    FIELD(RerollPrice);
    FIELD(RerollTime);
    FIELD(PresetRolls);
    FIELD(MetaSkillIds);
    FIELD(AllMetaSkills);
}

void ArcherConfig::StageData::OnPreprocessBuild(const std::string& context) const {
    Level.OnPreprocessBuild(context);
}

void ArcherConfig::OnPreprocessBuild() {
    EventActiveByTimeConfig::OnPreprocessBuild();
    for (std::size_t variant = 0; variant < StagesVariants.size(); ++variant) {
        const std::vector<StageData>& stages = StagesVariants[variant].Stages;
        for (std::size_t stage = 0; stage < stages.size(); ++stage) {
            // The label counts from zero: the first stage of the second ladder becomes the asset
            // name followed by "variant 1 stage 0".
            stages[stage].OnPreprocessBuild(engine::Format("{0} variant {1} stage {2}", AssetName(), variant, stage));
        }
    }
}

void ArcherConfig::CheckContent() const {
    EventActiveByTimeConfig::CheckContent();
    // Ladders are cycled over activations, so there must be at least one to choose from.
    if (StagesVariants.empty()) {
        Throw("Нет ни одного варианта этапов");
    }
    for (std::size_t variant = 0; variant < StagesVariants.size(); ++variant) {
        if (StagesVariants[variant].Stages.empty()) {
            Throw(engine::Format("В варианте {0} нет этапов", variant));
        }
    }
    if (MainRewardPacks.empty()) {
        Throw("Нет ни одного набора главных наград");
    }
    // The null test comes first, so a missing list is never dereferenced. A missing list and an
    // empty one give the same message, with the stage counted from zero.
    for (std::size_t stage = 0; stage < RewardsByStages.size(); ++stage) {
        if (!RewardsByStages[stage] || RewardsByStages[stage]->Rewards.empty()) {
            Throw(engine::Format("Пустой список наград этапа {0}", stage));
        }
    }
    // The loop above passes an empty RewardsByStages without testing anything, so that case needs
    // its own check.
    if (RewardsByStages.empty()) {
        Throw("Нет наград этапов");
    }
    // Zero and negative intervals are refused; 1 is the smallest that passes.
    if (RerollTime < 1) {
        Throw("RerollTime должен быть не меньше 1");
    }
}

}
