#include "engine/animation/Animator.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "meta/gacha/EquipmentChestBox.h"
#include "meta/gacha/EquipmentChestUI.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/screens/EquipmentItemDetails.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"

namespace game {
namespace {

/// The game's equipment chest screen over the fixture's catalogue and profile.
class EquipmentChestTest : public EquipmentFixture {
protected:
    EquipmentChestTest() {
        _catalogue = Game::Config()->Equipments;
        Game::Config()->Equipments = Catalogue;
        IGetCurrentPlayer::SetProfile(Profile);
        Sword->Rarity = Rarity::Uncommon;
        Chest = Instantiate(Templates::Require("Gacha/EquipmentChest")->GetComponent<EquipmentChestUI>());
    }

    ~EquipmentChestTest() override {
        if (Chest) {
            Destroy(&Chest->GetSceneObject());
        }
        IGetCurrentPlayer::SetProfile(nullptr);
        Game::Config()->Equipments = _catalogue;
    }

    std::vector<Ref<EquipmentItemRewardBase>> SwordThenHelmet() const {
        return {New<EquipmentItemReward>(Sword, 1), New<EquipmentItemReward>(Helmet, 1)};
    }

    bool CardShown() const { return Chest->CardTransform->GetSceneObject().IsActiveSelf(); }

    Handle<EquipmentChestUI> Chest;
    int Closed = 0;

private:
    Ref<EquipmentsConfig> _catalogue;
};

TEST_F(EquipmentChestTest, TheBoxOfTheChestsRarityOpensBeforeTheCardGrowsToFullSize) {
    Chest->Init(SwordThenHelmet(), Rarity::Rare, [this] { Closed += 1; });
    const std::vector<Handle<engine::Animator>>& boxes = Chest->Box->BoxesByRarity;
    for (size_t index = 0; index < boxes.size(); ++index) {
        EXPECT_EQ(boxes[index]->GetSceneObject().IsActiveSelf(), index == static_cast<size_t>(Rarity::Rare));
    }
    EXPECT_FALSE(CardShown());

    RunSeconds(Chest->Box->BoxAnimationTime - 0.1f);
    EXPECT_FALSE(CardShown());
    RunSeconds(0.2f);
    EXPECT_TRUE(CardShown());
    EXPECT_LT(Chest->CardTransform->LocalScale().X, 1.0f);

    RunSeconds(Chest->ShowCardTime);
    EXPECT_FLOAT_EQ(Chest->CardTransform->LocalScale().X, 1.0f);
    EXPECT_FLOAT_EQ(Chest->CardBackImage->GetColor().A, Chest->CardBackTargetAlpha);
    EXPECT_EQ(Closed, 0);
}

TEST_F(EquipmentChestTest, EachTapTurnsToTheNextCardInItsRaritysMaterialAndPastTheLastTheScreenCloses) {
    Chest->Init(SwordThenHelmet(), Rarity::Uncommon, [this] { Closed += 1; });
    EXPECT_EQ(Chest->CurrentItem(), 0);
    EXPECT_EQ(Chest->CardBackground->GetMaterial(), Chest->UncommonMaterial);
    EXPECT_EQ(Chest->Details->Item->RarityUI(), Rarity::Uncommon);

    Chest->ShowNextItem();
    EXPECT_EQ(Chest->CurrentItem(), 1);
    EXPECT_EQ(Chest->CardBackground->GetMaterial(), Chest->CommonMaterial);
    EXPECT_NE(Chest->CommonMaterial, Chest->UncommonMaterial);
    EXPECT_EQ(Closed, 0);

    Chest->ShowNextItem();
    EXPECT_EQ(Closed, 1);
    RunFrames();
    EXPECT_FALSE(Chest);
}

TEST_F(EquipmentChestTest, AChestWithoutItemsClosesAtOnce) {
    Chest->Init({}, Rarity::Common, [this] { Closed += 1; });
    EXPECT_EQ(Closed, 1);
    RunFrames();
    EXPECT_FALSE(Chest);
}

TEST_F(EquipmentChestTest, RaritiesBeyondTheLastBoxTakeTheLastAndOnlyKnownRaritiesHaveAMaterial) {
    Chest->Box->SetRarity(Rarity::Absolute);
    EXPECT_EQ(Chest->Box->CurrentBox(), Chest->Box->BoxesByRarity.back());
    EXPECT_EQ(Chest->MaterialOf(Rarity::Supreme), Chest->SupremeMaterial);
    EXPECT_FALSE(Chest->MaterialOf(Rarity::Absolute));
    EXPECT_FALSE(Chest->MaterialOf(Rarity::None));
}

}
}
