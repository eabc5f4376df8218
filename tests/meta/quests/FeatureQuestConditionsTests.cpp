#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/tutorials/FeatureQuestConditions.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class FeatureQuestConditionsTest : public EngineTest {
protected:
    FeatureQuestConditionsTest() { IGetCurrentPlayer::SetProfile(Profile); }

    Ref<PlayerProfile> Profile =
        New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>()});
};

TEST_F(FeatureQuestConditionsTest, AMissingVariantDiffersFromAnEmptyOne) {
    QuestConditions::ABTestVariant condition;
    condition.Test = "NoSuchTest";
    EXPECT_TRUE(condition.IsMet()) << "Not in the test, and no variant asked for";
    condition.Variant = "";
    EXPECT_FALSE(condition.IsMet()) << "An empty variant is a variant";
    condition.Variant = "B";
    EXPECT_FALSE(condition.IsMet());
}

TEST_F(FeatureQuestConditionsTest, WithoutPetsOrGachaOnlyTheUnsetPetIsMet) {
    QuestConditions::HasEquippedPet pet;
    EXPECT_TRUE(pet.IsMet()) << "No pet selected and none asked for";
    QuestConditions::GachaAmountAndLevel gacha;
    gacha.Id = "NoSuchGacha";
    EXPECT_FALSE(gacha.IsMet());
    QuestConditions::HasOrderBoardTaskForRemove order;
    EXPECT_FALSE(order.IsMet());
    EXPECT_EQ(order.GetSlot(), nullptr);
}

TEST_F(FeatureQuestConditionsTest, NoProfileMeetsNothingThatReadsOne) {
    IGetCurrentPlayer::SetProfile(nullptr);
    EXPECT_FALSE(QuestConditions::ABTestVariant().IsMet());
    EXPECT_FALSE(QuestConditions::HasEquippedPet().IsMet());
    EXPECT_FALSE(QuestConditions::HasAnyBattlePass().IsMet());
    EXPECT_FALSE(QuestConditions::CanCollectOrderBoardSingleTask().IsMet());
}

}
}
