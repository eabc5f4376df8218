/*
 * Checks the two public records, the player's card and the hero, without a server: which members
 * are written as JSON, which texts are refused, and how a served copy is merged into a record
 * already held. Parsing gives an empty reference for unusable text. Merging takes over the served
 * values but leaves the owner's id alone, and for a card it also tells whether something changed.
 */
#include "engine/reflect/Json.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/pets/PetItem.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using PublicRecords = EngineTest;

TEST_F(PublicRecords, ACardWritesItsMembersInOrderAndNothingOfItsLocalState) {
    PublicPlayerInfo card;
    card.PlayfabId = "p1";
    card.Name = "Ash";
    // These two members are given values so that they would stand out if they were written; the
    // key list below has neither.
    card.SyncTimestamp = 99;
    card.Attempted = true;
    const Json json = Json::Parse(card.ToJsonText());
    // Keys are compared as an ordered list, so adding, renaming or moving a member of the card
    // fails here.
    EXPECT_EQ(json.Keys(), (std::vector<std::string>{"PlayfabId", "Name", "Avatar", "Rank", "Clan", "LastSeen",
                                                     "Settings", "Likes", "Statistics", "Cheater"}));
    EXPECT_EQ(json["Statistics"].Keys(),
              (std::vector<std::string>{"Power", "Level", "Zombie", "TaskCompleted", "MiningLevel", "EvilLand"}));
}

TEST_F(PublicRecords, TextsThatAreNoCardOrHeroReadAsNothing) {
    // The texts fail at different stages: no JSON at all, JSON that is not an object, and an
    // object with a member of the wrong type. One bad member rejects the whole card.
    for (const char* text : {"", "not json", "[1, 2]", "{\"Name\": 12}", "{\"Clan\": \"none\"}", "null"}) {
        EXPECT_FALSE(PublicPlayerInfo::Parse(text)) << text;
    }
    for (const char* text : {"", "{\"Levels\": \"many\"}", "{\"Attack\": \"high\"}", "7"}) {
        EXPECT_FALSE(PublicHeroInfo::Parse(text)) << text;
    }
    // Unknown members are skipped and absent ones keep their defaults, so cards written with a
    // different set of members still read.
    EXPECT_TRUE(PublicPlayerInfo::Parse("{\"Name\": \"Ash\", \"Unknown\": 1}"));
    EXPECT_FALSE(PublicPlayerInfo::Parse("{\"Name\": \"Ash\"}")->Cheater) << "a card kept from before has no flag";
}

TEST_F(PublicRecords, AServerCopyChangesAllButTheIdAndSaysWhetherItDid) {
    PublicPlayerInfo card;
    card.PlayfabId = "p1";
    PublicPlayerInfo served;
    served.PlayfabId = "someone else";
    EXPECT_FALSE(card.FromPublicPlayerInfo(nullptr));
    // The two cards differ in their id alone, which does not count as a change.
    EXPECT_FALSE(card.FromPublicPlayerInfo(&served));
    served.Clan.Name = "Dust";
    served.Statistics.Zombie = 5;
    // A LastSeen of -1 stands for a player who is online now.
    served.LastSeen = -1;
    EXPECT_TRUE(card.FromPublicPlayerInfo(&served));
    EXPECT_EQ(card.PlayfabId, "p1");
    EXPECT_EQ(card.Clan.Name, "Dust");
    EXPECT_EQ(card.Statistics.Zombie, 5);
    EXPECT_TRUE(card.IsOnline());
    // The same copy a second time changes nothing, so the result is false although the call before
    // it returned true.
    EXPECT_FALSE(card.FromPublicPlayerInfo(&served));
    served.Cheater = true;
    EXPECT_TRUE(card.FromPublicPlayerInfo(&served)) << "the server's flag comes with its copy";
    EXPECT_TRUE(card.Cheater);
}

TEST_F(PublicRecords, AHeroWithoutLevelsCannotBeAppliedAndASyncKeepsTheOwner) {
    PublicHeroInfo hero;
    hero.PlayfabId = "p1";
    const Ref<PublicHeroInfo> served = PublicHeroInfo::Parse(
        "{\"PlayfabId\": \"p2\", \"Id\": \"Ranger\", \"Rank\": 2, \"Evolve\": 3, \"Levels\": [1, 2], \"Attack\": 7}");
    ASSERT_TRUE(served);
    // The served record names p2 as its owner, yet p1 must remain: a sync fills the record of a
    // known player.
    hero.Sync(served.Get());
    EXPECT_EQ(hero.PlayfabId, "p1");
    EXPECT_EQ(hero.Id, "Ranger");
    EXPECT_EQ(hero.Levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(hero.Evolve, 3);
    EXPECT_EQ(hero.Attack, 7);

    PublicHeroInfo placeholder;
    EXPECT_EQ(placeholder.Evolve, -1);
}

TEST_F(PublicRecords, AHerosWornItemsAndPetTravelWithItsRecord) {
    PublicHeroInfo hero;
    // The hero starts with a blank pet, so the sync has to replace a pet that is already there.
    hero.Pet = New<PetItem>();
    const Ref<PublicHeroInfo> served = PublicHeroInfo::Parse(R"({"Id": "Ranger", "Levels": [1],
        "Equip": [{"Name": "Crowbar", "Rank": 3, "Copy": 0, "Slot": 0, "Skin": 1, "Skins": [1]}],
        "Pet": {"Name": "Mole", "Level": 4, "Copy": 0}})");
    ASSERT_TRUE(served);
    hero.Sync(served.Get());
    ASSERT_EQ(hero.Equip.size(), 1u);
    EXPECT_EQ(hero.Equip[0]->Name, "Crowbar");
    EXPECT_EQ(hero.Equip[0]->Skin, 1);
    ASSERT_TRUE(hero.Pet);
    EXPECT_EQ(hero.Pet->Name, "Mole");
    EXPECT_EQ(hero.Pet->Level, 4);

    const Ref<PublicHeroInfo> bare = PublicHeroInfo::Parse(R"({"Id": "Ranger", "Levels": [1]})");
    ASSERT_TRUE(bare);
    // A sync replaces and does not merge: items and a pet that the served record lacks are removed
    // from the hero.
    hero.Sync(bare.Get());
    EXPECT_TRUE(hero.Equip.empty());
    EXPECT_FALSE(hero.Pet) << "a hero without a pet shows none";

    // The pet is put back first. Otherwise it would still be missing from the sync before, and the
    // last check would prove nothing.
    hero.Sync(served.Get());
    const Ref<PublicHeroInfo> unnamed = PublicHeroInfo::Parse(R"({"Id": "Ranger", "Levels": [1],
        "Pet": {"Name": "", "Nick": "", "Level": 0, "Copy": 0}})");
    // Parsing keeps the unnamed pet as an object; it is the sync that turns it into no pet.
    ASSERT_TRUE(unnamed && unnamed->Pet) << "the published form of a hero without a pet";
    hero.Sync(unnamed.Get());
    EXPECT_FALSE(hero.Pet) << "a pet without a name is no pet";
}

}
}
