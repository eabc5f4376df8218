/*
 * Checks how a bot's public card is worked out from its id, the bots' configuration and a pool of
 * looks. BotId::Parse splits the id into seed, power and level, BotCard::Likes turns a power into
 * likes along the configured brackets, and BotCard::Fill writes a whole card into a
 * PublicPlayerInfo whose PlayfabId is already set. The earlier tests build small configurations by
 * hand, so their numbers can be worked out on paper. The last two read the shipped PvpConfig, so
 * an edit of that data can fail them.
 */
#include "core/random/SystemRandom.h"
#include "engine/assets/Assets.h"
#include "meta/avatars/AvatarsConfig.h"
#include "meta/server_client/services/BotCard.h"
#include "meta/server_client/services/BotId.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "support/EngineTest.h"

#include <set>

namespace game {
namespace {

using BotCards = EngineTest;

// Brackets keep the order of the list, and the callers with several give them by rising power.
PvpConfig::BotsConfig BracketsOf(std::vector<std::pair<int, int>> powerAndLikes) {
    PvpConfig::BotsConfig bots;
    for (const auto& [power, likes] : powerAndLikes) {
        PvpConfig::PowerToStats bracket;
        bracket.Power = power;
        bracket.Likes = likes;
        bots.Stats.push_back(bracket);
    }
    return bots;
}

TEST_F(BotCards, IdsReadTheirPartsAndDefaultTheRest) {
    const struct {
        const char* Id;
        int Seed;
        int Power;
        int Level;
    } cases[] = {
        {"bot_12_500", 12, 500, 100}, {"bot_x", 0, 0, 100}, {"bot_7_900_42_1500_startbattles", 7, 900, 42},
        {"bot_3_12abc_5", 3, 0, 5},   {"bot_", 0, 0, 100},
    };
    // A part that is absent or not wholly a number takes its default, 0 for seed and power and 100
    // for level, without stopping the parts after it: in bot_3_12abc_5 the power becomes 0 while
    // the level still reads 5.
    for (const auto& c : cases) {
        const BotId id = BotId::Parse(c.Id);
        EXPECT_EQ(id.Seed, c.Seed) << c.Id;
        EXPECT_EQ(id.Power, c.Power) << c.Id;
        EXPECT_EQ(id.Level, c.Level) << c.Id;
    }
}

TEST_F(BotCards, LikesInterpolateBetweenTheBracketsAroundThePower) {
    const PvpConfig::BotsConfig bots = BracketsOf({{0, 10}, {100, 30}, {200, 50}});
    SystemRandom random(1);
    // No spread: 50 lies halfway from the first bracket to the second.
    EXPECT_EQ(BotCard::Likes(bots, 50, random), 20);
    // Power 0 takes the second bracket, the first with a greater power.
    EXPECT_EQ(BotCard::Likes(bots, 0, random), 10);
    // Above the last bracket the line of the last two goes on.
    EXPECT_EQ(BotCard::Likes(bots, 300, random), 70);
}

TEST_F(BotCards, ASingleBracketAtPowerZeroUsesItsOwnLikes) {
    PvpConfig::BotsConfig bots = BracketsOf({{0, 40}});
    SystemRandom random(5);
    EXPECT_EQ(BotCard::Likes(bots, 0, random), 40);
    bots.Stats[0].Likes = -40;
    EXPECT_EQ(BotCard::Likes(bots, 0, random), 0) << "negative likes are none";
}

TEST_F(BotCards, TheSameIdAlwaysGivesTheSameCard) {
    auto bots = BracketsOf({{0, 0}, {1000, 100}});
    auto zombies = New<PvpConfig::BotsConfig::Multiply>();
    zombies->Value = 3;
    zombies->Random = 0.5f;
    bots.Statistics.Zombie = zombies;
    const BotCard::Looks looks{.Names = {"Ash", "Birch", "Cedar"}, .AvatarCount = 12};

    PublicPlayerInfo first;
    first.PlayfabId = "bot_12_500";
    BotCard::Fill(first, looks, bots);
    PublicPlayerInfo second;
    second.PlayfabId = "bot_12_500";
    BotCard::Fill(second, looks, bots);

    EXPECT_EQ(first.ToJsonText(), second.ToJsonText());
    EXPECT_EQ(first.Statistics.Power, 500);
    EXPECT_EQ(first.Statistics.Level, 100);
    // The bounds lie a quarter to either side of 300, which fits level 100 times Value 3 with
    // Random 0.5 as the full width of the spread.
    EXPECT_GE(first.Statistics.Zombie, 225);
    EXPECT_LE(first.Statistics.Zombie, 375);
    // The avatar packs two numbers into one: the remainder by 1000 stays below AvatarCount, and
    // the thousands stay below 3.
    EXPECT_LT(first.Avatar % 1000, 12);
    EXPECT_LT(first.Avatar / 1000, 3);
    EXPECT_EQ(first.Settings, 1) << "bots take no invitations";
    EXPECT_EQ(first.SyncTimestamp, -1) << "bots are never asked of the server";
    EXPECT_TRUE(first.IsBot());
}

TEST_F(BotCards, TheShippedBotsGrowWithTheirPower) {
    const Ref<PvpConfig> pvp = PvpConfig::Get();
    ASSERT_TRUE(pvp);
    const BotCard::Looks looks{.Names = {"Ash"}, .AvatarCount = 4};
    // Starting at -1 lets the bot of power 0 pass with no likes at all.
    int lastLikes = -1;
    for (const int power : {0, 900, 4000, 19000, 90000}) {
        PublicPlayerInfo card;
        // Seed and level stay fixed, so the growth in likes comes from the power alone.
        card.PlayfabId = "bot_3_" + std::to_string(power) + "_40";
        BotCard::Fill(card, looks, pvp->Bots);
        EXPECT_GT(card.Statistics.Zombie, 0) << power;
        EXPECT_GT(card.Likes, lastLikes) << power;
        lastLikes = card.Likes;
    }
}

/// The made-up rivals that a season's board shows side by side go by names of their own.
TEST_F(BotCards, TheShippedNamesSetTheRivalsOfABoardApart) {
    const Ref<AvatarsConfig> avatars = Assets::Require<AvatarsConfig>("AvatarsConfig");
    const BotCard::Looks looks{.Names = avatars->PlayerNames, .AvatarCount = 4};
    std::set<std::string> names;
    for (const char* id : {"bot_11_1400_32", "bot_27_1250_30", "bot_53_980_25", "bot_74_640_18"}) {
        PublicPlayerInfo card;
        card.PlayfabId = id;
        BotCard::Fill(card, looks, PvpConfig::Get()->Bots);
        EXPECT_TRUE(names.insert(card.Name).second) << id << " is named " << card.Name << " as well";
    }
    // A set drops repeats, so equal sizes prove the pool unique; a repeated name could give two
    // rivals the same one even from different picks.
    EXPECT_EQ(std::set<std::string>(looks.Names.begin(), looks.Names.end()).size(), looks.Names.size())
        << "no name stands twice in the pool";
}

}
}
