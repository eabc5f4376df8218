/*
 * Reads numbers out of the running game for configured values, and pays gems through a hero
 * action. Get works its number out anew on each call, from the current player, the active battle
 * or the idle-income converters, and stores nothing. Archer skills and evolve bonuses are offered
 * both as plain getters and as value-graph leaves, so each such pair shares one helper and cannot
 * drift apart.
 */
#include "meta/quests/achievements/MetaValueGetters.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/ArcherBattleLevelUps.h"
#include "battle/runtime/hero/ArcherBattleSkillConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/HeroStats.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/GoldIdleHoursToAmountConverter.h"

namespace game {

DESCRIBE(ValueGetters::ByLevelConditional, IValueGetter) {
    FIELD(Level);
    FIELD(LessEq);
    FIELD(Greater);
}
DESCRIBE(ValueGetters::GoldAmountFromIdle, IValueGetter) {
    FIELD(Hours);
}
DESCRIBE(ValueGetters::BlueprintsAmountFromIdle, IValueGetter) {
    FIELD(Hours);
}
DESCRIBE(ValueGetters::EvolveBonusValue, IValueGetter) {
    FIELD(Bonus);
}
DESCRIBE(ValueGetters::PetAttackValue, IValueGetter) {
    FIELD(Pet);
}
DESCRIBE(ValueGetters::ArcherBattleSkillValue, IValueGetter) {
    FIELD(Skill);
}
DESCRIBE(CurrentLevel, IFloatValue) {}
DESCRIBE(ArcherBattleSkillValue, IFloatValue) {
    FIELD(Skill);
}
DESCRIBE(EvolveBonusValue, IFloatValue) {
    FIELD(Bonus);
}
DESCRIBE(FloatFromRfmSegment::RfmSegmentWithValue) {
    FIELD(Rfm);
    FIELD(Value);
}
DESCRIBE(FloatFromRfmSegment, IFloatValue) {
    FIELD(DefaultValue);
    FIELD(Values).Optional();
}
DESCRIBE(HeroActions::AddGems, IUnitAction) {
    FIELD(Amount);
    FIELD(Source);
}

namespace {

// Without a player the level counts as 0, so ByLevelConditional then answers LessEq for any Level
// of 0 or more.
int MainLevel() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->MainChain().Level() : 0;
}

float ActiveArcherSkillValue(const Ref<ArcherBattleSkillConfig>& skill) {
    const Ref<Battle>& battle = Battle::Active;
    if (!skill || !battle || !battle->ArcherLevelUps) {
        return 0.0f;
    }
    return battle->ArcherLevelUps->GetSkillValue(*skill);
}

float CurrentEvolveBonus(const Ref<EvolveBonusConfig>& bonus) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && bonus ? profile->Evolve().GetBonusValue(bonus->Id) : 0.0f;
}

}

float ValueGetters::GoldAmountFromIdle::Get() {
    return static_cast<float>(GoldIdleHoursToAmountConverter::AmountFromHours(Hours));
}

float ValueGetters::BlueprintsAmountFromIdle::Get() {
    return static_cast<float>(BlueprintIdleHoursToAmountConverter::AmountFromHours(Hours));
}

float ValueGetters::EvolveBonusValue::Get() {
    return CurrentEvolveBonus(Bonus);
}

float ValueGetters::PetAttackValue::Get() {
    const Ref<Battle>& battle = Battle::Active;
    if (!Pet || !battle || !battle->Hero || !battle->Hero->Stats) {
        return 0.0f;
    }
    // Multiplied by 100 to give a percentage: a pet Attack of 0.2 with a hero Attack of 1.5 gives
    // 30.
    return Pet->Attack * battle->Hero->Stats->Attack * 100.0f;
}

float ValueGetters::ArcherBattleSkillValue::Get() {
    return ActiveArcherSkillValue(Skill);
}

float ValueGetters::ByLevelConditional::Get() {
    // The comparison is strict: with Level 10, main level 10 still gives LessEq and 11 is the
    // first to give Greater.
    return MainLevel() > Level ? Greater : LessEq;
}

float CurrentLevel::Get() {
    // Inited is tested first, so the current profile is not asked for before the game has booted.
    return Game::Inited() ? static_cast<float>(MainLevel()) : 0.0f;
}

float ArcherBattleSkillValue::Get() {
    return ActiveArcherSkillValue(Skill);
}

float EvolveBonusValue::Get() {
    return CurrentEvolveBonus(Bonus);
}

float FloatFromRfmSegment::Get() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return DefaultValue;
    }
    const std::string& segment = profile->Purchases().RFMSegment();
    // The order of Values matters when a segment is listed twice, since the search stops at the
    // first exact match. A segment that no entry names gets the same default as a missing player.
    for (const RfmSegmentWithValue& entry : Values) {
        if (entry.Rfm == segment) {
            return entry.Value;
        }
    }
    return DefaultValue;
}

void HeroActions::AddGems::Apply(Hero& hero, const UnitActionContext&) {
    // The cast drops the fraction instead of rounding, so 7.9 pays 7 gems. Amount must be set, and
    // the reward goes to the battle's stats, not straight to the profile.
    const int amount = static_cast<int>(Amount->Get());
    hero.BattleStats->AddReward(New<GemsReward>(amount));
}

}
