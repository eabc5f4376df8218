/*
 * Checks how pets are collected, selected, priced, upgraded, merged with server data and turned
 * into stats, on a profile assembled in memory. The fixture builds the wallet and pet
 * configurations first, makes and loads the profile from them, and then publishes it as the
 * current player, because some of the code under test looks these up globally. An upgrade draws on
 * two stores: the copies held by the pet's item and the bones held in the wallet. Items are shared
 * references, so a change shows on an item fetched earlier.
 */
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/CollectionAchievements.h"
#include "meta/quests/tutorials/FeatureQuestConditions.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Three pets (a common dog and cat, a legendary boar) whose levels cost copies and bones: 1 copy and 10 bones at
/// level 1, 10 copies and 100 bones at level 10.
class PetsTest : public EngineTest {
protected:
    PetsTest() {
        Localization::LoadAtOnce();  // A shortfall of bones opens the wallet's offer, which shows texts.
        Bones->SetAssetPath("Resources/Bones");
        Wallet->Resources = {Bones};
        Wallet->InitResources();
        Pets->Pets = {Dog, Cat, Boar};
        Pets->Bones = Bones;
        // The columns are level, copies and bones, with one row for level 1 and one for level 10;
        // levels between them are interpolated.
        Pets->PricesForLevel.Columns = {{1, 10}, {1, 10}, {10, 100}};
        Pets->Levels.Columns = {{1, 10}};
        Assets::Add("GameConfig", New<GameConfig>());
        // A bare PetItem resolves its pet without being given a configuration, so the catalogue
        // has to be reachable globally.
        Game::Config()->Pets = Pets;
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Wallet, Pets});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // The current profile is global, so it is cleared to keep the next test from seeing this one.
    ~PetsTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    // The last part of the path becomes the name that items carry: Pets/Dog gives Dog.
    static Ref<PetConfig> MakePet(const std::string& path, Rarity rarity) {
        Ref<PetConfig> pet = New<PetConfig>();
        pet->SetAssetPath(path);
        pet->Rarity = rarity;
        return pet;
    }

    PetsComponent& Component() const { return Profile->Pets(); }
    // The cast is unchecked, so it holds only while the component saves its own Model type.
    PetsComponent::Model& Model() const { return static_cast<PetsComponent::Model&>(*Component().SavedData()); }
    void GiveBones(int count) const { Profile->Resources().AddResource(Bones.Get(), count, "Test"); }
    int HeldBones() const { return Profile->Resources().GetResourceCount(Bones.Get()); }

    Ref<MetaResourceBonesConfig> Bones = New<MetaResourceBonesConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PetsConfig> Pets = New<PetsConfig>();
    Ref<PetConfig> Dog = MakePet("Pets/Dog", Rarity::Common);
    Ref<PetConfig> Cat = MakePet("Pets/Cat", Rarity::Common);
    Ref<PetConfig> Boar = MakePet("Pets/Boar", Rarity::Legendary);
    Ref<PlayerProfile> Profile;
};

TEST_F(PetsTest, AnOwnedPetCountsForItsAchievementAndTheSelectedOneForTutorials) {
    Component().Add(Dog, 1);
    // In the achievement a null pet means any pet, so owning the dog is enough for the last case.
    const std::pair<Ref<PetConfig>, float> cases[] = {{Dog, 1.0f}, {Cat, 0.0f}, {nullptr, 1.0f}};
    for (const auto& [pet, value] : cases) {
        auto type = New<Achievements::HasPet>();
        type->Pet = pet;
        auto config = New<AchievementConfig>();
        config->SetType(type);
        const Ref<Achievement> achievement = Profile->Achievements().CreateAchievement(
            config, 0.0f, AchievementsComponent::ConfiguredAmount, false, true);
        EXPECT_EQ(achievement->Value, value) << (pet ? pet->AssetPath() : "any pet");
    }

    QuestConditions::HasEquippedPet selected;
    selected.Pet = Dog;
    EXPECT_TRUE(selected.IsMet());
    selected.Pet = Cat;
    EXPECT_FALSE(selected.IsMet());
    // Here null asks for no selection at all, unlike in the achievement. It fails because the
    // first pet added was selected by itself.
    selected.Pet = nullptr;
    EXPECT_FALSE(selected.IsMet()) << "A pet is selected";
}

// The dog's copies add up in one item, 2 + 3 = 5, and the cat's arrival does not move the
// selection. Selecting null is saved as -1.
TEST_F(PetsTest, TheFirstPetIsSelectedAndAnOwnedKindOnlyGainsCopies) {
    Component().Add(Dog, 2);
    Component().Add(Cat, 1);
    Component().Add(Dog, 3);
    ASSERT_EQ(Component().Collection().size(), 2u);
    EXPECT_EQ(Component().Collection()[0]->Copy, 5);
    EXPECT_EQ(Component().Selected()->Name, "Dog");
    Component().Select(nullptr);
    EXPECT_EQ(Model().Selected, -1);
    EXPECT_EQ(Component().Selected(), nullptr);
}

// Level 5 lies 4/9 of the way from 1 to 10, which gives 1 + 9 * 4/9 = 5 copies and 10 + 90 * 4/9 =
// 50 bones. Copies come first in the list.
TEST_F(PetsTest, PricesAreTakenAtTheCurrentLevel) {
    Component().Add(Dog, 1);
    const Ref<PetItem> dog = Component().Collection()[0];
    dog->Level = 5;
    const std::vector<Ref<IPrice>> prices = Pets->GetPriceForLevel(*dog);
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(dynamic_cast<IPriceWithAmount&>(*prices[0]).Amount(), 5);
    EXPECT_EQ(dynamic_cast<IPriceWithAmount&>(*prices[1]).Amount(), 50);
}

// The copy is there but the bones are not, so the first try must leave the copy untouched. With 15
// bones the level costs 1 copy and 10 bones, leaving 0 and 5.
TEST_F(PetsTest, ALevelUpPaysCopiesAndBonesOrChangesNothing) {
    Component().Add(Dog, 1);
    const Ref<PetItem> dog = Component().Collection()[0];
    EXPECT_FALSE(Component().UpgradePetLevel(dog, true));
    EXPECT_EQ(dog->Level, 1);
    EXPECT_EQ(dog->Copy, 1);
    GiveBones(15);
    EXPECT_TRUE(Component().UpgradePetLevel(dog, true));
    EXPECT_EQ(dog->Level, 2);
    EXPECT_EQ(dog->Copy, 0);
    EXPECT_EQ(HeldBones(), 5);
}

// The boar goes first and takes 10 of the 40 bones. The dog then pays 10 for level 2, and 2 copies
// and 20 bones for level 3, which leaves nothing for the cat although it has the copies.
TEST_F(PetsTest, UpgradeAllRaisesTheRarestFirstThenTheEarlierOfEqualRarity) {
    Component().Add(Dog, 3);
    Component().Add(Cat, 3);
    Component().Add(Boar, 1);
    GiveBones(40);
    EXPECT_TRUE(Component().UpgradeAll());
    EXPECT_EQ(Component().Find(*Boar)->Level, 2);
    EXPECT_EQ(Component().Find(*Dog)->Level, 3);
    EXPECT_EQ(Component().Find(*Cat)->Level, 1);
    EXPECT_FALSE(Component().UpgradeAll());
}

// A free level can always be paid, so without this stop the raising would have no end. Such a
// level is not announced to the player either.
TEST_F(PetsTest, UpgradeAllStopsWhereALevelCostsNothing) {
    Pets->PricesForLevel.Columns = {{1}, {0}, {0}};
    Component().Add(Dog, 1);
    EXPECT_FALSE(Component().UpgradeAll());
    EXPECT_EQ(Component().Find(*Dog)->Level, 1);
    EXPECT_FALSE(Component().NeedShowNotification());
}

// The server sends only the cat, so the dog and boar stay and the cat's new item goes to the end.
// A selection kept by its old position, 1, would now point at another pet.
TEST_F(PetsTest, AServerChangeKeepsTheSelectedPetByName) {
    Component().Add(Dog, 1);
    Component().Add(Cat, 1);
    Component().Add(Boar, 1);
    Component().Select(Component().Find(*Cat));
    const Ref<PetItem> incoming = New<PetItem>(Cat, 4);
    incoming->Level = 7;
    Component().ApplyServerChange({incoming});
    ASSERT_EQ(Component().Collection().size(), 3u);
    // Compares references: the incoming item itself enters the collection, not a copy of its
    // values.
    EXPECT_EQ(Component().Collection()[2], incoming);
    EXPECT_EQ(Component().Selected(), incoming);
}

// The first pet of the catalogue stands in for an unknown name at each call, but the error is
// reported once. The name is kept, so the saved data still tells which pet it was.
TEST_F(PetsTest, ASavedPetOfARemovedKindStandsInAsTheFirstPetAndKeepsItsName) {
    PetItem saved;
    saved.Name = "Gone";
    EXPECT_EQ(saved.GetConfig(), Dog);
    EXPECT_EQ(saved.GetConfig(), Dog);
    EXPECT_EQ(saved.Name, "Gone");
    EXPECT_TRUE(TakeError("Replace Gone with Dog"));
    // The check above took the first message out of the log, so a match here would mean a second
    // report.
    EXPECT_FALSE(TakeError("Replace Gone")) << "once";
    // Clearing the configuration on purpose does clear the name, unlike a lookup that finds
    // nothing.
    saved.SetConfig(nullptr);
    EXPECT_EQ(saved.Name, "");
}

TEST_F(PetsTest, StatsFollowTheRarityColumnsOfTheLevels) {
    // All columns must exist before two of them are written by index; those left at zero give a
    // stat of 0, as for speed below.
    Pets->PercentByRarity.Columns.assign(22, {0, 0});
    Pets->PercentByRarity.Columns[1] = {2, 20};     // Common attack.
    Pets->PercentByRarity.Columns[12] = {50, 140};  // Legendary health.
    // The two values of a column belong to levels 1 and 10, so level 10 reads 20 here and level 1
    // reads 50 on the next line.
    EXPECT_FLOAT_EQ(Pets->GetStat(static_cast<int32_t>(HeroStatType::Attack), Rarity::Common, 10), 20);
    EXPECT_FLOAT_EQ(Pets->GetStat(static_cast<int32_t>(HeroStatType::Health), Rarity::Legendary, 1), 50);
    EXPECT_FLOAT_EQ(Pets->GetStat(static_cast<int32_t>(HeroStatType::Speed), Rarity::Common, 10), 0);
}

}
}
