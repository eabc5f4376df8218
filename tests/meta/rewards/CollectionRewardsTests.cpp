/*
 * Checks rewards that add to the player's collection: gear, skins, heroes and pets. A random gear
 * reward picks its item from the player's id and the reward's seed, so the answer depends on
 * global state: the registered assets, the lists in Game::Config() and the current player. The
 * fixture sets these up before a test parses a reward, and the helpers PickFor and PickOf turn a
 * reward into the picked item's name for comparing.
 */
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/WalletFixture.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/kinds/EquipmentSkinReward.h"
#include "meta/rewards/kinds/HeroRewards.h"
#include "meta/rewards/kinds/PetRewards.h"
#include "meta/rewards/kinds/PlayerIdHash.h"
#include "presentation/localisation/Localization.h"

#include <set>

namespace game {
namespace {

/// The game's gear: eight rare helmets and a common one, and two pets.
class CollectionRewardsTest : public WalletFixture {
protected:
    CollectionRewardsTest() {
        // Registered first, since Game::Config() is filled in further down and needs it to exist.
        Assets::Add("GameConfig", New<GameConfig>());
        Ref<EquipmentsConfig> equipments = New<EquipmentsConfig>();
        for (int index = 0; index < 9; ++index) {
            Ref<EquipmentItemConfig> helmet = New<EquipmentItemConfig>();
            helmet->SetAssetPath("Items/Helmet" + std::to_string(index));
            helmet->Class = EquipmentClass::Helmet;
            // Indexes 0 to 7 are rare and 8 is common, so a pick limited to rare has eight
            // candidates.
            helmet->Rarity = index < 8 ? Rarity::Rare : Rarity::Common;
            Assets::Add(helmet->AssetPath(), helmet);
            equipments->Helmets.push_back(helmet);
        }
        Game::Config()->Equipments = equipments;
        IGetCurrentPlayer::SetProfile(Profile);
    }

    ~CollectionRewardsTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    static Ref<IReward> RandomHelmet(int seed) {
        return Assets::Parse<IReward>(R"({ "$type": "EquipmentRandomForPlayerReward", "Class": "Helmet",
            "Rarity": "Rare", "Seed": )" +
                                      std::to_string(seed) + " }");
    }

    // The player is installed before the reward is built, since the pick reads the current one. It
    // stays installed afterwards, so a test that needs the fixture's Profile again has to set it.
    static std::string PickFor(const std::string& playerId, int seed) {
        const Ref<PlayerProfile> profile = New<PlayerProfile>(playerId, New<ProfileModel>(), ProfileConfigs{});
        IGetCurrentPlayer::SetProfile(profile);
        return PickOf(*RandomHelmet(seed));
    }

    // The reward must derive from EquipmentItemRewardBase, as static_cast does not check it.
    static std::string PickOf(const IReward& reward) {
        return std::string(static_cast<const EquipmentItemRewardBase&>(reward).Config()->AssetName());
    }
};

TEST_F(CollectionRewardsTest, ThePlayerIdHashWalksTheIdInPairsAndWraps) {
    // Both halves start at 5381 and an empty id leaves them there. The sum is done unsigned
    // because it exceeds 32 bits and has to wrap; signed overflow would be undefined.
    EXPECT_EQ(PlayerIdHash::Of(""), static_cast<int>(5381u + 5381u * 1566083941u));
    // The first character of a pair goes to one half and the second to the other, each as half *
    // 33 xor character: 177573 ^ 'a' is 177604, and 177573 ^ 'b' is 177607.
    const std::uint32_t first = (5381u * 33u) ^ 'a';
    const std::uint32_t second = (5381u * 33u) ^ 'b';
    EXPECT_EQ(PlayerIdHash::Of("ab"), static_cast<int>(first + second * 1566083941u));
    // Ё is U+0401, the bytes D0 81 in UTF-8. An id cut to the first byte must not hash the same.
    EXPECT_EQ(PlayerIdHash::Of("Ё"), PlayerIdHash::Of(std::string("\xd0\x81")));
    EXPECT_NE(PlayerIdHash::Of("Ё"), PlayerIdHash::Of("\xd0"));
}

TEST_F(CollectionRewardsTest, ARandomPickIsTheSameForAPlayerAndSeedAndKeptInCopies) {
    const Ref<IReward> helmet = RandomHelmet(12345);
    const Ref<IReward> copy = helmet->Copy();

    EXPECT_EQ(helmet->Id(), "Helmet");
    EXPECT_EQ(helmet->Rarity(), Rarity::Rare);
    EXPECT_EQ(PickOf(*helmet), PickOf(*copy));
    EXPECT_EQ(PickFor("PlayerA", 12345), PickFor("PlayerA", 12345));
    std::set<std::string> picks;
    for (const char* player : {"PlayerA", "PlayerB", "PlayerC", "PlayerD", "PlayerE", "PlayerF"}) {
        picks.insert(PickFor(player, 12345));
    }
    // Six players choose among eight helmets and may well coincide, so the test asks for just two
    // different picks.
    EXPECT_GT(picks.size(), 1u);
}

TEST_F(CollectionRewardsTest, AFilteredPickPrefersWhatThePlayerHasOrLacksAndFallsBackToAll) {
    // Parses a new reward for each call, so no earlier pick can be carried over to another filter.
    const auto pickWith = [](const std::string& filter) {
        return PickOf(*Assets::Parse<IReward>(R"({ "$type": "EquipmentRandomForPlayerReward", "Class": "Helmet",
            "Rarity": "Rare", "Seed": 77, "Filter": ")" +
                                              filter + R"(" })"));
    };
    const std::string unfiltered = pickWith("None");
    // The player gets each rare helmet but the one picked without a filter. HasNotCopy is left
    // with a single candidate, and HasCopy cannot choose that one.
    for (int index = 0; index < 8; ++index) {
        const std::string name = "Helmet" + std::to_string(index);
        if (name != unfiltered) {
            Profile->Equip().AddEquipment(Assets::Require<EquipmentItemConfig>("Items/" + name), 1);
        }
    }
    EXPECT_EQ(pickWith("HasNotCopy"), unfiltered);
    const std::string owned = pickWith("HasCopy");
    EXPECT_NE(owned, unfiltered);

    // Now all eight are owned. HasNotCopy finds none and falls back to the full list; HasCopy
    // filters nothing out. Both therefore repeat the unfiltered pick.
    Profile->Equip().AddEquipment(Assets::Require<EquipmentItemConfig>("Items/" + unfiltered), 1);
    EXPECT_EQ(pickWith("HasNotCopy"), unfiltered);
    EXPECT_EQ(pickWith("HasCopy"), unfiltered);
}

TEST_F(CollectionRewardsTest, OnlyThePlainItemRewardTakesAnotherAmount) {
    const Ref<IReward> plain = Assets::Parse<IReward>(R"({ "$type": "EquipmentItemReward", "Item": "Items/Helmet0" })");
    EXPECT_EQ(plain->WithAmount(5)->Amount(), 5);

    const Ref<IReward> random = RandomHelmet(3);
    EXPECT_EQ(random->WithAmount(5)->Amount(), 1);
    EXPECT_TRUE(TakeError("EquipmentItemFullReward can't set amount"));
}

TEST_F(CollectionRewardsTest, ASkinOutsideTheItemsSkinsShowsNothing) {
    const Ref<IReward> skin = Assets::Parse<IReward>(R"({ "$type": "EquipmentSkinReward", "Item": "Items/Helmet1",
        "SkinIndex": 4 })");
    EXPECT_EQ(skin->Id(), "Skin_Helmet1_4");
    EXPECT_TRUE(skin->Caption().empty());
    EXPECT_FALSE(skin->Icon());

    // Asking for the amount it already has is no error; a different one is logged and leaves 1.
    skin->WithAmount(1);
    EXPECT_FALSE(TakeError("ignored for Skin_Helmet1_4"));
    EXPECT_EQ(skin->WithAmount(2)->Amount(), 1);
    EXPECT_TRUE(TakeError("WithAmount(2) ignored for Skin_Helmet1_4"));
}

TEST_F(CollectionRewardsTest, AHeroPetOrItemRewardShowsItsConfigurationsFaceAndNothingWithoutOne) {
    // Loaded first, so the captions and descriptions compared below are real texts.
    Localization::LoadAtOnce();
    const Ref<HeroConfig> tinker = Assets::Require<HeroConfig>("Heroes/List/Tinker");
    const Ref<PetConfig> boar = Assets::Require<PetConfig>("Pets/Boar");
    const Ref<EquipmentItemConfig> cap = Assets::Require<EquipmentItemConfig>("Equipment/Cap");
    struct Case {
        const char* Json;
        std::string Caption;
        std::string Description;
        Ref<Sprite> Icon;
        // Qualified because the member of the same name hides the type within the struct.
        game::Rarity Rarity;
    };
    // The first three rows expect the configuration's own texts. In the last three nothing can be
    // picked: the fixture lists no heroes, pets or boots.
    const Case cases[] = {
        {R"({ "$type": "HeroReward", "Config": "Heroes/List/Tinker" })", tinker->Caption(), tinker->Description(),
         tinker->Icon, tinker->Rarity},
        {R"({ "$type": "PetReward", "Config": "Pets/Boar" })", boar->Caption(), boar->Description(), boar->Icon,
         boar->Rarity},
        {R"({ "$type": "EquipmentItemReward", "Item": "Equipment/Cap" })", cap->Caption(), cap->GetDescription(),
         cap->Icon, cap->Rarity},
        {R"({ "$type": "HeroRandomForPlayerReward", "Rarity": "Epic", "Seed": 1 })", "", "", nullptr, Rarity::None},
        {R"({ "$type": "PetRandomForPlayerReward", "Rarity": "Rare", "Seed": 1 })", "", "", nullptr, Rarity::None},
        {R"({ "$type": "EquipmentRandomForPlayerReward", "Class": "Boots", "Rarity": "Rare", "Seed": 1 })", "", "",
         nullptr, Rarity::None},
    };
    for (const Case& test : cases) {
        const Ref<IReward> reward = Assets::Parse<IReward>(test.Json);
        EXPECT_EQ(reward->Caption(), test.Caption) << test.Json;
        EXPECT_EQ(reward->Description(), test.Description) << test.Json;
        EXPECT_EQ(reward->Icon(), test.Icon) << test.Json;
        EXPECT_EQ(reward->Rarity(), test.Rarity) << test.Json;
    }
    // Guards against a hollow pass: the loop would also succeed if the configurations themselves
    // were blank.
    EXPECT_FALSE(cap->Caption().empty());
    EXPECT_FALSE(boar->Description().empty());
    EXPECT_TRUE(tinker->Icon);
    EXPECT_NE(tinker->Rarity, Rarity::None);
}

TEST_F(CollectionRewardsTest, PetsAndHeroesMergeOnlyWithTheSameConfiguration) {
    for (const char* name : {"Pets/Cat", "Pets/Dog"}) {
        Ref<PetConfig> pet = New<PetConfig>();
        pet->SetAssetPath(name);
        Assets::Add(name, pet);
    }
    const Ref<IReward> two = Assets::Parse<IReward>(R"({ "$type": "PetReward", "Config": "Pets/Cat", "Amount": 2 })");
    const Ref<IReward> three = Assets::Parse<IReward>(R"({ "$type": "PetReward", "Config": "Pets/Cat", "Amount": 3 })");
    const Ref<IReward> dog = Assets::Parse<IReward>(R"({ "$type": "PetReward", "Config": "Pets/Dog" })");
    const Ref<IReward> random = Assets::Parse<IReward>(R"({ "$type": "PetRandomForPlayerReward", "Seed": 1 })");

    EXPECT_TRUE(two->Merge(*three));
    EXPECT_EQ(two->Amount(), 5);
    EXPECT_FALSE(two->Merge(*dog));
    // No pets are listed in the game's configuration, so this reward has none to match.
    EXPECT_FALSE(two->Merge(*random));
    EXPECT_EQ(two->Id(), "Pet");

    Ref<HeroConfig> epic = New<HeroConfig>();
    epic->Rarity = Rarity::Epic;
    Ref<HeroesConfig> heroes = New<HeroesConfig>();
    // With one epic hero in the list the pick is certain whatever the seed.
    heroes->Heroes = {epic};
    Game::Config()->Heroes = heroes;
    const Ref<IReward> hero = Assets::Parse<IReward>(R"({ "$type": "HeroRandomForPlayerReward", "Rarity": "Epic",
        "Seed": 9 })");
    EXPECT_EQ(hero->Id(), "EpicHero");
    // Unlike a random helmet, which stays at 1, a random hero reward takes another amount.
    EXPECT_EQ(hero->WithAmount(4)->Amount(), 4);
}

}
}
