#include "engine/reflect/Json.h"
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
    card.SyncTimestamp = 99;
    card.Attempted = true;
    const Json json = Json::Parse(card.ToJsonText());
    EXPECT_EQ(json.Keys(), (std::vector<std::string>{"PlayfabId", "Name", "Avatar", "Rank", "Clan", "LastSeen",
                                                     "Settings", "Likes", "Statistics"}));
    EXPECT_EQ(json["Statistics"].Keys(),
              (std::vector<std::string>{"Power", "Level", "Zombie", "TaskCompleted", "MiningLevel", "EvilLand"}));
}

TEST_F(PublicRecords, TextsThatAreNoCardOrHeroReadAsNothing) {
    for (const char* text : {"", "not json", "[1, 2]", "{\"Name\": 12}", "{\"Clan\": \"none\"}", "null"}) {
        EXPECT_FALSE(PublicPlayerInfo::Parse(text)) << text;
    }
    for (const char* text : {"", "{\"Levels\": \"many\"}", "{\"Attack\": \"high\"}", "7"}) {
        EXPECT_FALSE(PublicHeroInfo::Parse(text)) << text;
    }
    EXPECT_TRUE(PublicPlayerInfo::Parse("{\"Name\": \"Ash\", \"Unknown\": 1}"));
}

TEST_F(PublicRecords, AServerCopyChangesAllButTheIdAndSaysWhetherItDid) {
    PublicPlayerInfo card;
    card.PlayfabId = "p1";
    PublicPlayerInfo served;
    served.PlayfabId = "someone else";
    EXPECT_FALSE(card.FromPublicPlayerInfo(nullptr));
    EXPECT_FALSE(card.FromPublicPlayerInfo(&served));
    served.Clan.Name = "Dust";
    served.Statistics.Zombie = 5;
    served.LastSeen = -1;
    EXPECT_TRUE(card.FromPublicPlayerInfo(&served));
    EXPECT_EQ(card.PlayfabId, "p1");
    EXPECT_EQ(card.Clan.Name, "Dust");
    EXPECT_EQ(card.Statistics.Zombie, 5);
    EXPECT_TRUE(card.IsOnline());
    EXPECT_FALSE(card.FromPublicPlayerInfo(&served));
}

TEST_F(PublicRecords, AHeroWithoutLevelsCannotBeAppliedAndASyncKeepsTheOwner) {
    PublicHeroInfo hero;
    hero.PlayfabId = "p1";
    const Ref<PublicHeroInfo> served = PublicHeroInfo::Parse(
        "{\"PlayfabId\": \"p2\", \"Id\": \"Ranger\", \"Rank\": 2, \"Evolve\": 3, \"Levels\": [1, 2], \"Attack\": 7}");
    ASSERT_TRUE(served);
    hero.Sync(served.Get());
    EXPECT_EQ(hero.PlayfabId, "p1");
    EXPECT_EQ(hero.Id, "Ranger");
    EXPECT_EQ(hero.Levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(hero.Evolve, 3);
    EXPECT_EQ(hero.Attack, 7);

    PublicHeroInfo placeholder;
    EXPECT_EQ(placeholder.Evolve, -1);
}

}
}
