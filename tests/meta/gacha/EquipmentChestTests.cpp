/*
 * Tests the equipment chest screen, alone and as part of a mail's rewards. Alone, the screen opens
 * the box of the chest's rarity, grows the first card and turns to the next with each
 * ShowNextItem, until it closes itself and calls back. By mail, UI::ShowRewards queues several
 * windows: the crate's cards, the crate's other contents, the boss chest, its contents and finally
 * the loose rewards. The fixtures replace the global catalogue and profile, and put the catalogue
 * back at the end.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/gacha/EquipmentChestBox.h"
#include "meta/gacha/EquipmentChestUI.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/screens/EquipmentItemDetails.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/OpenChestUI.h"
#include "meta/menu/RewardsPopupUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/ChestReward.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {
namespace {

/// The game's equipment chest screen over the fixture's catalogue and profile.
class EquipmentChestTest : public EquipmentFixture {
protected:
    EquipmentChestTest() {
        // The game's own catalogue is kept to be restored in the destructor. The fixture's
        // catalogue has to be in place before the screen is created below.
        _catalogue = Game::Config()->Equipments;
        Game::Config()->Equipments = Catalogue;
        IGetCurrentPlayer::SetProfile(Profile);
        // Sets the sword apart from the helmet, so that turning from one card to the other must
        // change the material.
        Sword->Rarity = Rarity::Uncommon;
        Chest = Instantiate(Templates::Require("Gacha/EquipmentChest")->GetComponent<EquipmentChestUI>());
    }

    ~EquipmentChestTest() override {
        // The handle is empty once the screen has closed itself or a derived fixture has destroyed
        // it.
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
    // Counts the calls of the closing callback, so a test can tell none from one and one from two.
    int Closed = 0;

private:
    Ref<EquipmentsConfig> _catalogue;
};

TEST_F(EquipmentChestTest, TheBoxOfTheChestsRarityOpensBeforeTheCardGrowsToFullSize) {
    Chest->Init(SwordThenHelmet(), Rarity::Rare, [this] { Closed += 1; });
    const std::vector<Handle<engine::Animator>>& boxes = Chest->Box->BoxesByRarity;
    for (size_t index = 0; index < boxes.size(); ++index) {
        // The rarity's number is the index of its box, and exactly that box is active.
        EXPECT_EQ(boxes[index]->GetSceneObject().IsActiveSelf(), index == static_cast<size_t>(Rarity::Rare));
    }
    EXPECT_FALSE(CardShown());

    // Stops 0.1 seconds short of the box's end; the next step goes as far beyond it. The card has
    // then appeared but is still growing.
    RunSeconds(Chest->Box->BoxAnimationTime - 0.1f);
    EXPECT_FALSE(CardShown());
    RunSeconds(0.2f);
    EXPECT_TRUE(CardShown());
    EXPECT_LT(Chest->CardTransform->LocalScale().X, 1.0f);

    // A full ShowCardTime on top of the 0.1 seconds it has already grown takes the card to its
    // end. The screen then waits and does not close by itself.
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
    // If both fields held the same material, or none, the two checks above would pass without
    // proving anything.
    EXPECT_NE(Chest->CommonMaterial, Chest->UncommonMaterial);
    EXPECT_EQ(Closed, 0);

    // There is no third card, so this call closes the screen. The callback comes at once, while
    // the object itself is gone after the next frame.
    Chest->ShowNextItem();
    EXPECT_EQ(Closed, 1);
    RunFrames();
    EXPECT_FALSE(Chest);
}

TEST_F(EquipmentChestTest, AChestWithoutItemsClosesAtOnce) {
    // The callback is called from within Init, before any frame has run.
    Chest->Init({}, Rarity::Common, [this] { Closed += 1; });
    EXPECT_EQ(Closed, 1);
    RunFrames();
    EXPECT_FALSE(Chest);
}

/// A grant of a crate of gear and a boss chest beside other rewards, as the mail shows it, under the game's interface.
class ChestsByMailTest : public EquipmentChestTest {
protected:
    ChestsByMailTest() {
        Destroy(&Chest->GetSceneObject());  // Only the chests that the interface opens stand here.
        Localization::LoadAtOnce();
        Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })");
        Interface = Spawn(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })");
        // The two chests differ in how they open: the crate names the equipment screen, and the
        // boss chest a model for the opening animation.
        Crate->OpenChestUI = &Templates::Require("Gacha/EquipmentChest")->GetSceneObject();
        Crate->Rarity = Rarity::Uncommon;
        Boss->OpenChestAnimation = Templates::Require("Menu/ChestModel");
        // Plain rewards carry no contents, while each chest comes with the list of what was in it.
        // All the resource amounts differ, 5, 3, 7 and 2, so an amount alone tells which list is
        // on screen.
        Received.Add(New<ResourceReward>(Currency, 5), std::nullopt);
        Received.Add(New<ChestReward>(Crate, 1),
                     RewardList{New<EquipmentItemReward>(Sword, 1), New<EquipmentItemReward>(Helmet, 1),
                                New<ResourceReward>(Material, 3)});
        Received.Add(New<ChestReward>(Boss, 1),
                     RewardList{New<ResourceReward>(Material, 7), New<ResourceReward>(Currency, 2)});
    }

    /// The amounts that the open rewards popups list, sorted.
    std::vector<std::string> Listed() const {
        std::vector<std::string> amounts;
        for (const Handle<RewardsPopupUI>& popup : Interface->GetComponentsInChildren<RewardsPopupUI>()) {
            for (const Handle<ItemIconUI>& icon : popup->Rewards) {
                amounts.push_back(icon->Amount->GetText());
            }
        }
        // Sorted as text, so the tests do not depend on the order of the icons.
        std::ranges::sort(amounts);
        return amounts;
    }

    // Gives an empty handle when no crate is open, so tests check it before use.
    Handle<EquipmentChestUI> OpenCrate() const { return Interface->GetComponentInChildren<EquipmentChestUI>(); }

    Handle<SceneObject> Interface;
    Ref<RewardChestConfig> Crate = New<RewardChestConfig>();
    Ref<RewardChestConfig> Boss = New<RewardChestConfig>();
    ReceivedRewards Received;
};

TEST_F(ChestsByMailTest, TheCrateShowsItsItemsThenItsOtherContentsThenTheBossChestOpensThenTheRestIsListedOnce) {
    // The loose resource was added first, yet the crate opens first: chests come before the rest.
    UI::ShowRewards(&Received, {}, [this] { Closed += 1; });
    const Handle<EquipmentChestUI> crate = OpenCrate();
    ASSERT_TRUE(crate);
    // The crate holds three rewards but shows two cards, because its scrap is not equipment and
    // waits for the popup that follows.
    EXPECT_EQ(crate->Rewards().size(), 2u);
    // One call turns to the second card and the other closes the crate, which lets the next window
    // in the queue open.
    crate->ShowNextItem();
    crate->ShowNextItem();
    RunFrames();
    EXPECT_EQ(Listed(), std::vector<std::string>{"3"});  // The crate's scrap, after its cards.

    Interface->GetComponentInChildren<RewardsPopupUI>()->Close();
    RunFrames();
    const Handle<OpenChestUI> boss = Interface->GetComponentInChildren<OpenChestUI>();
    ASSERT_TRUE(boss);
    // Skips the opening animation, so that the boss chest's contents are listed by the next frame.
    boss->OnSkip();
    RunFrames();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"2", "7"}));
    Interface->GetComponentInChildren<RewardsPopupUI>()->Close();
    RunSeconds(1.0f);
    EXPECT_EQ(Listed(), std::vector<std::string>{"5"});  // The stars of the mail itself, listed once.
    // The callback belongs to the whole sequence and waits until this last list has been closed.
    EXPECT_EQ(Closed, 0);
    Interface->GetComponentInChildren<RewardsPopupUI>()->Close();
    RunFrames();
    EXPECT_EQ(Closed, 1);
    EXPECT_EQ(UI::PopupsCount(), 0);
}

TEST_F(ChestsByMailTest, LeavingTheSceneWhileTheCrateIsOpenLeavesNoWindowToBlockTheNextScreen) {
    UI::ShowRewards(&Received, {}, [this] { Closed += 1; });
    const Handle<EquipmentChestUI> crate = OpenCrate();
    ASSERT_TRUE(crate);
    // Leaves with the crate still open and the rest of the queue waiting behind it.
    RunSeconds(0.3f);
    UI::OnStartBattle();
    // Gives any later step of the queue ample time to appear, if it had survived the change of
    // scene.
    RunSeconds(3.0f);
    EXPECT_FALSE(crate);
    EXPECT_EQ(UI::PopupsCount(), 0);
    EXPECT_FALSE(ModalWindow::Active());
    EXPECT_TRUE(Listed().empty()) << "nothing of the mail follows into the battle";
    // The sequence was broken off, not finished, so its callback is not called.
    EXPECT_EQ(Closed, 0);
}

TEST_F(EquipmentChestTest, RaritiesBeyondTheLastBoxTakeTheLastAndOnlyKnownRaritiesHaveAMaterial) {
    // There are fewer boxes than rarities, so the index is held at the last box. Materials have no
    // such fallback: a rarity without its own gets none.
    Chest->Box->SetRarity(Rarity::Absolute);
    EXPECT_EQ(Chest->Box->CurrentBox(), Chest->Box->BoxesByRarity.back());
    EXPECT_EQ(Chest->MaterialOf(Rarity::Supreme), Chest->SupremeMaterial);
    EXPECT_FALSE(Chest->MaterialOf(Rarity::Absolute));
    EXPECT_FALSE(Chest->MaterialOf(Rarity::None));
}

}
}
