/*
 * Checks the getters that turn player or battle state into one float. They look up the current
 * player or the active battle inside Get(), so a single getter follows each change of state, and
 * they fall back to 0 or a default value when there is nothing to read. The rarity table is the
 * exception: it works from its own lists alone.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/hero/ArcherBattleLevelUps.h"
#include "battle/runtime/hero/ArcherBattleSkillConfig.h"
#include "meta/modes/rollback/RollbackBonusValue.h"
#include "meta/modes/rollback/RollbackChainBonusConfig.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/modes/rollback/RollbackChainConfig.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/achievements/FloatValueByRarityAndLevelConfig.h"
#include "meta/quests/achievements/MetaValueGetters.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class MetaValueGettersTest : public EngineTest {};

TEST_F(MetaValueGettersTest, ByLevelConditionalSwitchesPastItsLevel) {
    ValueGetters::ByLevelConditional getter;
    getter.Level = 10;
    getter.LessEq = 1.0f;
    getter.Greater = 2.0f;
    Ref<MetaResourcesConfig> wallet = New<MetaResourcesConfig>();
    for (const auto& [level, expected] : {std::pair{10, 1.0f}, std::pair{11, 2.0f}}) {
        auto profile = New<PlayerProfile>(
            "Local", ProfileModel::FromJson(Json::Parse(Format(R"({{"MainChain": {{"Level": {0}}}}})", level))),
            ProfileConfigs{wallet});
        IGetCurrentPlayer::SetProfile(profile);
        EXPECT_EQ(getter.Get(), expected) << level;
    }
}

TEST_F(MetaValueGettersTest, TablesStepBetweenLinesAndClampTheirIndexes) {
    FloatValueByRarityAndLevelConfig table;
    table.Step = 3;
    // Each listed value spans Step levels, climbing evenly to the next: 10 to 16 adds 2 a level,
    // 16 to 19 adds 1. The last value has no successor and goes on with the step before it, giving
    // 19, 20, 21; a lone value has no step and stays flat.
    const std::vector<float> expected = {10, 12, 14, 16, 17, 18, 19, 20, 21};
    EXPECT_EQ(table.TransformList({10, 16, 19}), expected);
    EXPECT_EQ(table.TransformList({5}), (std::vector<float>{5, 5, 5}));
    EXPECT_EQ(table.Get(0, 0), 0.0f);
    table.ValuesByRarity = {{.List = {1, 2, 3}}, {.List = {10, 20}}};
    // The offset is applied before the clamp. Get(2, 9) reads rarity 2 - 1 = 1, the row {10, 20},
    // and level 9 becomes index 1. Clamping first would end on row 0 instead.
    table.RarityOffset = -1;
    EXPECT_EQ(table.Get(0, 1), 2.0f);   // Below 0 after the offset: the first rarity.
    EXPECT_EQ(table.Get(2, 9), 20.0f);  // Beyond both ends: the last rarity's last level.
}

TEST_F(MetaValueGettersTest, RfmSegmentPicksTheFirstEntryNamingThePlayersSegment) {
    auto profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>()});
    IGetCurrentPlayer::SetProfile(profile);
    // Taken from the profile, so the test holds whatever segment a new player starts with.
    const std::string segment = profile->Purchases().RFMSegment();
    FloatFromRfmSegment value;
    value.DefaultValue = 7.0f;
    EXPECT_EQ(value.Get(), 7.0f) << "No entries";
    // The first name merely begins with the segment, so a prefix match would give 1. Of the two
    // exact matches the earlier wins.
    value.Values = {
        {.Rfm = segment + "Other", .Value = 1.0f}, {.Rfm = segment, .Value = 3.0f}, {.Rfm = segment, .Value = 4.0f}};
    EXPECT_EQ(value.Get(), 3.0f);
    value.Values.erase(value.Values.begin() + 1, value.Values.end());
    EXPECT_EQ(value.Get(), 7.0f) << "No entry names the segment";
}

TEST_F(MetaValueGettersTest, RollbackBonusValuesReadTheBonusAtItsTakenLevel) {
    const Ref<RollbackChainBonusConfig> bonus = New<RollbackChainBonusConfig>();
    bonus->Id = 7;
    // One value per taken level, counted from 1: two upgrades read the second entry, 12.
    bonus->BonusValues = {5.0f, 12.0f};
    const Ref<RollbackChainConfig> chain = New<RollbackChainConfig>();
    chain->AllBonuses = {bonus};
    auto profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{chain, New<MetaResourcesConfig>()});
    profile->Load();
    IGetCurrentPlayer::SetProfile(profile);
    ValueGetters::RollbackBonusValue getter;
    RollbackBonusValue leaf;
    EXPECT_EQ(getter.Get(), 0.0f) << "no bonus configured";
    getter.Bonus = bonus;
    leaf.Bonus = bonus;
    EXPECT_EQ(getter.Get(), 0.0f) << "not taken yet";
    profile->RollbackChain().UpgradeBonus(7);
    profile->RollbackChain().UpgradeBonus(7);
    EXPECT_EQ(getter.Get(), 12.0f);
    EXPECT_EQ(leaf.Get(), 12.0f);
    IGetCurrentPlayer::SetProfile({});
    EXPECT_EQ(leaf.Get(), 0.0f) << "no player";
}

TEST_F(MetaValueGettersTest, PetAttackNeedsABattleHero) {
    ValueGetters::PetAttackValue value;
    EXPECT_EQ(value.Get(), 0.0f);
}

}
class ArcherSkillValueTest : public BattleTest {};

TEST_F(ArcherSkillValueTest, TheArchersSkillIsReadFromTheActiveBattle) {
    const auto skill = Parse<ArcherBattleSkillConfig>(
        R"({"CurrentValue": 1, "BonusValue": 4, "UpgradePrice": {"C": 5}, "MaxLevel": 3})");
    ValueGetters::ArcherBattleSkillValue getter;
    getter.Skill = skill;
    EXPECT_EQ(getter.Get(), 0.0f) << "no battle";

    ArcherBattleLevelUps& levelUps = *StartBattle().ArcherLevelUps;
    levelUps.Experience = 100;
    levelUps.UpgradeSkill(*skill);
    levelUps.UpgradeSkill(*skill);
    // Without a battle the getter gives 0, so the comparison below would prove little if the
    // skill's own value were 0 too.
    ASSERT_GT(levelUps.GetSkillValue(*skill), 0.0f);
    EXPECT_EQ(getter.Get(), levelUps.GetSkillValue(*skill));
    ArcherBattleSkillValue leaf;
    leaf.Skill = skill;
    EXPECT_EQ(leaf.Get(), getter.Get()) << "the value graph's leaf reads the same";
}

}
