/*
 * Checks quest conditions that read the player's components or the ad handler. The fixture makes a
 * new, empty profile the current player, and a test then edits that profile through its
 * components, or swaps the global state, before it asks IsMet(). Several cases pin down how an
 * unset field differs from an empty one.
 */
#include "meta/ads/Ads.h"
#include "meta/ads/IAdsHandler.h"
#include "meta/modes/TeleportComponent.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/tutorials/FeatureQuestConditions.h"
#include "meta/quests/tutorials/QuestConditions.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Ads switched off for the player, who then gets what an ad pays without one.
class AdsOff final : public IAdsHandler {
public:
    bool IsAdsDisabled() const override { return true; }
    void OnShowMessageNoAds() override {}
};

class FeatureQuestConditionsTest : public EngineTest {
protected:
    // Profile is declared further down but, having a member initialiser, is built before this body
    // runs.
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
    // The same default condition is met on an empty profile, so this false comes from the missing
    // player, not from the unset pet.
    EXPECT_FALSE(QuestConditions::HasEquippedPet().IsMet());
    EXPECT_FALSE(QuestConditions::HasAnyBattlePass().IsMet());
    EXPECT_FALSE(QuestConditions::CanCollectOrderBoardSingleTask().IsMet());
}

TEST_F(FeatureQuestConditionsTest, PayerSegmentTeleportAndAdsReadTheirComponents) {
    QuestConditions::IsPayer payer;
    QuestConditions::RFMSegment segment;
    segment.Segment = "Whale";
    QuestConditions::TeleportLevel teleport;
    teleport.Level = {.compareOperator = CompareOperator::GreaterOrEqual, .value = 3};
    QuestConditions::HasAds ads;
    EXPECT_FALSE(payer.IsMet());
    EXPECT_FALSE(segment.IsMet());
    EXPECT_FALSE(teleport.IsMet());
    EXPECT_FALSE(ads.IsMet()) << "no ad network to show one";

    // SavedData() hands out a base type, and static_cast does not check the real one, so the Model
    // named here must be that of the component asked.
    static_cast<PurchaseComponent::Model&>(*Profile->Purchases().SavedData()).RealSpend = 5;
    Profile->Purchases().SetRFMSegment("Whale");
    // 3 is the lowest level that satisfies the >= 3 set above.
    static_cast<TeleportComponent::Model&>(*Profile->Teleport().SavedData()).Level = 3;
    Ads::SetHandler(New<AdsOff>());
    EXPECT_TRUE(payer.IsMet());
    EXPECT_TRUE(segment.IsMet());
    EXPECT_TRUE(teleport.IsMet());
    EXPECT_TRUE(ads.IsMet()) << "a player without ads is always given the rewarded kind";
    // The player's data stays as it was; changing the wanted segment alone must undo the match.
    segment.Segment = "Dolphin";
    EXPECT_FALSE(segment.IsMet());
}

}
}
