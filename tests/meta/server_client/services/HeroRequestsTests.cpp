/*
 * Checks where a hero's public record comes from: bots are made on the device from their power,
 * the player's own hero is built from the profile, and other players get a placeholder that the
 * server's text later fills in. GetHeroInfo returns at once in all these cases, and frames must
 * run before a request goes out or an answer arrives. Texts that read well are stored in the
 * preferences under the player's id. HeroesWithConfigs adds small hand-made configurations, so the
 * choice of hero, items and pet can be predicted.
 */
#include "ServicesTest.h"
#include "engine/reflect/Json.h"
#include "engine/storage/Preferences.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetItem.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"

namespace game {
namespace {

class Heroes : public ServicesTest {
protected:
    HeroRequests& HeroService() const { return Server().Heroes(); }
};

TEST_F(Heroes, BotsAreMadeOnTheDeviceAndNeverAskedFor) {
    const Ref<PublicHeroInfo> bot = HeroService().GetHeroInfo("bot_4_3000_20");
    // Compares the references, not the contents: the second call must hand back the very same
    // record.
    EXPECT_EQ(bot, HeroService().GetHeroInfo("bot_4_3000_20"));
    // Power 3000 lies halfway from 1000 to 5000, so the attack has to fall strictly between these
    // bounds.
    EXPECT_GT(bot->Attack, 30) << "between the brackets of 1000 and 5000";
    EXPECT_LT(bot->Attack, 170);
    EXPECT_GE(bot->Evolve, 2);
    // Seed and level differ and only the power is the same, so an equal attack shows that it
    // depends on the power.
    const Ref<PublicHeroInfo> sameStrength = HeroService().GetHeroInfo("bot_9_3000_80");
    EXPECT_EQ(sameStrength->Attack, bot->Attack) << "bots of one power carry one hero";
    RunFor(0.5f);
    EXPECT_TRUE(Paths().empty());
}

// The part of the path after the last slash is the name by which the tests find the config again,
// as in "Heroes/Scout" and "Scout".
template <class Config>
Ref<Config> Named(const std::string& path, Rarity rarity) {
    Ref<Config> config = New<Config>();
    config->SetAssetPath(path);
    config->Rarity = rarity;
    return config;
}

/// A profile whose configurations offer one hero, helmet, sword and pet of each of two rarities.
class HeroesWithConfigs : public Heroes {
protected:
    HeroesWithConfigs() {
        HeroList->Heroes = {Named<HeroConfig>("Heroes/Brute", Rarity::Epic),
                            Named<HeroConfig>("Heroes/Scout", Rarity::Common)};
        Catalogue->Slots = 2;
        Catalogue->Helmets = {Item("Items/RustyCap", Rarity::Common, EquipmentClass::Helmet),
                              Item("Items/SteelCap", Rarity::Uncommon, EquipmentClass::Helmet)};
        // There is no common sword, so a player in the first bracket ends up with a helmet only.
        Catalogue->MeleeWeapons = {Item("Items/Machete", Rarity::Uncommon, EquipmentClass::MeleeWeapon)};
        PetList->Pets = {Named<PetConfig>("Pets/Hound", Rarity::Common), Named<PetConfig>("Pets/Drake", Rarity::Rare)};
        // The profile is built after the configurations are filled and replaces the one from the
        // base fixture; SetProfile makes the services see the new one.
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{HeroList, Catalogue, PetList});
        IGetCurrentPlayer::SetProfile(Profile);
    }

    static Ref<EquipmentItemConfig> Item(const std::string& path, Rarity rarity, EquipmentClass type) {
        Ref<EquipmentItemConfig> item = Named<EquipmentItemConfig>(path, rarity);
        item->Class = type;
        return item;
    }

    Ref<HeroesConfig> HeroList = New<HeroesConfig>();
    Ref<EquipmentsConfig> Catalogue = New<EquipmentsConfig>();
    Ref<PetsConfig> PetList = New<PetsConfig>();
};

TEST_F(HeroesWithConfigs, ABotWearsTheItemsHeroAndPetOfItsBracketAndHasLevels) {
    // Power 3000 lies in the bracket up to 5000: uncommon items and heroes, common pets, class levels from 5 to 20.
    const Ref<PublicHeroInfo> bot = HeroService().GetHeroInfo("bot_4_3000_20");
    EXPECT_EQ(bot->Id, "Scout") << "the one hero of at most uncommon rarity";
    ASSERT_EQ(bot->Equip.size(), 2u) << "one uncommon item from each list that has one";
    EXPECT_EQ(bot->Equip[0]->Name, "SteelCap");
    EXPECT_EQ(bot->Equip[1]->Name, "Machete");
    for (const Ref<EquipmentItem>& item : bot->Equip) {
        EXPECT_EQ(item->Slot, static_cast<int>(item->Config()->Class)) << "made items are worn";
    }
    ASSERT_EQ(bot->Levels.size(), 3u) << "one a class slot and one more";
    for (const int level : bot->Levels) {
        EXPECT_GE(level, 5);
        EXPECT_LE(level, 30);
    }
    ASSERT_TRUE(bot->Pet);
    // Only common pets fit this bracket, which leaves out the rare Drake.
    EXPECT_EQ(bot->Pet->Name, "Hound");

    const Ref<PublicHeroInfo> stranger = HeroService().GetHeroInfo("p1");
    ASSERT_EQ(stranger->Equip.size(), 1u) << "a player of no known power wears the first bracket's common items";
    EXPECT_EQ(stranger->Equip[0]->Name, "RustyCap");
    EXPECT_TRUE(stranger->Levels.empty()) << "no battle hero is made of it before the server's copy";
}

TEST_F(Heroes, TheOwnHeroIsMadeAfreshFromTheProfileAndNeverAskedFor) {
    const Ref<PublicHeroInfo> own = HeroService().GetHeroInfo(Profile->PlayfabId());
    EXPECT_EQ(own->PlayfabId, Profile->PlayfabId());
    EXPECT_EQ(own->Evolve, 0) << "the profile's own evolve level, known";
    // The first record is still held by "own", so a different reference proves a new object and
    // not a reused address.
    EXPECT_NE(HeroService().GetHeroInfo(Profile->PlayfabId()), own);
    RunFor(0.5f);
    EXPECT_TRUE(Paths().empty());
}

TEST_F(Heroes, AStrangersHeroIsAPlaceholderUntilTheServersTextArrives) {
    // The heroes come as JSON text inside the JSON reply. The text of p2 is well formed, but its
    // levels are a string where a list belongs.
    Peer.Reply = Ok(R"({"Heroes": [{"Key": "p1", "Value": "{\"Id\": \"Ranger\", \"Levels\": [3, 3], \"Rank\": 2}"},
                                   {"Key": "p2", "Value": "{\"Levels\": \"broken\"}"}]})");
    const Ref<PublicHeroInfo> first = HeroService().GetHeroInfo("p1");
    // Both are asked for before a frame runs, so their ids go out together in one request.
    const Ref<PublicHeroInfo> second = HeroService().GetHeroInfo("p2");
    int arrived = 0;
    // Added before any frame runs, so the arrival cannot be missed.
    first->OnUpdateCompleted.Add([&](const Ref<PublicHeroInfo>&) { ++arrived; });
    EXPECT_TRUE(first->Levels.empty());
    ASSERT_TRUE(RunUntil([&] { return arrived == 1; }));
    RunFor(0.3f);

    EXPECT_EQ(Paths(), std::vector<std::string>{"hero/get"});
    EXPECT_EQ(Json::Parse(BodyOf("hero/get"))["Ids"], Json::Parse(R"(["p1", "p2"])"));
    EXPECT_EQ(first->Id, "Ranger");
    // The server's text carries no player id; the record keeps the one it was asked for by.
    EXPECT_EQ(first->PlayfabId, "p1");
    EXPECT_EQ(first->Levels, (std::vector<int>{3, 3}));
    EXPECT_FALSE(Preferences::GetString("Hero:p1").empty());
    EXPECT_TRUE(Preferences::GetString("Hero:p2").empty()) << "a text that does not read is never kept";
    EXPECT_TRUE(second->Levels.empty());
    // A reply that does not read still counts as an answer, so the time of the sync is set
    // although the placeholder is unchanged.
    EXPECT_GT(second->SyncTimestamp, 0);

    HeroService().GetHeroInfo("p1");
    RunFor(0.5f);
    EXPECT_EQ(Paths().size(), 1u) << "a hero is asked for again only a minute later";
}

TEST_F(Heroes, AStoredTextThatDoesNotReadGivesWayToAPlaceholder) {
    // The closing brace is missing and the level is a word, so the stored text cannot be read.
    Preferences::SetString("Hero:p3", "{\"Evolve\": \"high\"");
    const Ref<PublicHeroInfo> hero = HeroService().GetHeroInfo("p3");
    EXPECT_EQ(hero->PlayfabId, "p3");
    // -1 marks a level that is not known, unlike the 0 of the player's own hero.
    EXPECT_EQ(hero->Evolve, -1);
}

TEST_F(Heroes, ValuesRunAlongTheBracketsAndGuardTheirEnds) {
    const struct {
        float Value, From, To, Start, End, Rnd, R;
        int Expected;
    } cases[] = {
        {50, 0, 100, 10, 30, 0, 0.5f, 20}, {50, 0, 100, 10, 30, 1, 0.5f, 25},      {300, 100, 200, 10, 30, 0, 0, 50},
        {7, 5, 5, 10, 30, 0, 0, 30},       {1e30f, 0, 1, 0, 1e30f, 0, 0, INT_MIN},
    };
    // Halfway from 10 to 30 is 20, and Rnd 1 with R 0.5 raises that by a quarter to 25. Value 300
    // lies twice the bracket's width above its start, so the line goes on to 10 + 2 * 20 = 50. A
    // bracket of no width gives its end value, 30, instead of dividing by zero. The last product
    // is far beyond the range of an int and yields INT_MIN.
    for (const auto& c : cases) {
        EXPECT_EQ(HeroRequests::GetValue(c.Value, c.From, c.To, c.Start, c.End, c.Rnd, c.R), c.Expected) << c.Value;
    }
    EXPECT_FLOAT_EQ(HeroRequests::GetValueFloat(50, 0, 100, 10, 30, 1, 0.5f), 25);
}

}
}
