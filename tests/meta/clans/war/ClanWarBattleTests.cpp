/*
 * Ends clan-war battles by calling the war component directly and adds up the rewards that drop,
 * without playing a fight. The fixture points the server address at a loopback listener, fills the
 * four reward lists of the config, loads and registers the profile and only then starts the
 * battle. A test sets the battle's result, ends the level and sums the drops by reward id. The
 * gold amounts differ from list to list, so a sum shows which list was paid.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/core/BattleStats.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/PointsReward.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "support/LoopbackListener.h"

namespace game {
namespace {

Ref<IReward> Points(int amount) {
    return Assets::Parse<IReward>(R"({ "$type": "PointsReward", "Amount": )" + std::to_string(amount) +
                                  R"(, "GroupType": "ClanWarPoints" })");
}

/// Ends of clan-war battles for a player who stands nowhere on the map, so that no move is sent.
class ClanWarBattleTest : public BattleTest {
protected:
    ClanWarBattleTest() {
        Spawn(R"({ "GameManagers": {} })");
        // Content-Length has to equal the size of the body, here the two bytes of the empty
        // object; change both together.
        Peer.Reply =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        Config->WinZombieRewards = {Points(10), New<GoldReward>(300)};
        Config->WinHeroRewards = {Points(25), New<GoldReward>(600)};
        Config->WinBossRewards = {Points(100)};
        Config->DamageBossRewards = {Points(2), New<GoldReward>(20)};
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Settings->BattleType = BattleType::ClanWar;
        StartBattle();
    }
    ~ClanWarBattleTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    ClanWarComponent& War() const { return Profile->ClanWar(); }

    // Sums the drops that share an id, so a reward split over several drops still counts in full.
    // A drop that is no IReward is skipped, and an id that never dropped gives 0.
    static int AmountOf(const std::vector<Ref<IDroppedReward>>& dropped, const std::string& id) {
        int amount = 0;
        for (const Ref<IDroppedReward>& drop : dropped) {
            const Ref<IReward> reward = Cast<IReward>(drop);
            if (reward && reward->Id() == id) {
                amount += reward->Amount();
            }
        }
        return amount;
    }

    engine::LoopbackListener Peer;
    // Declared before Profile because Profile's initialiser takes it. Both hold the same object,
    // which is why the constructor can still fill the reward lists afterwards.
    Ref<ClanWarConfig> Config = New<ClanWarConfig>();
    Ref<PlayerProfile> Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config});
};

TEST_F(ClanWarBattleTest, AWonPointBattleBringsTheZombieOrTheHeroRewardsByTheHeroesInIt) {
    TheStats().Result = BattleStats::Results::Win;
    const ClanWarMap::Point zombie{.Id = 0, .ObjectId = 1, .Status = ClanWarMap::ObjectStatus::Zombie};
    std::vector<Ref<IDroppedReward>> dropped = War().OnEndLevel(TheBattle(), zombie);
    EXPECT_EQ(AmountOf(dropped, "Gold"), 300) << "one hero in the battle: a zombie's rewards";

    // The same hero is entered twice: the number of heroes picks the list, even though the point
    // itself is still marked as a zombie.
    TheBattle().Heroes.push_back(TheBattle().Hero);
    dropped = War().OnEndLevel(TheBattle(), zombie);
    EXPECT_EQ(AmountOf(dropped, "Gold"), 600) << "two heroes in the battle: a hero's rewards";

    TheStats().Result = BattleStats::Results::Lose;
    EXPECT_TRUE(War().OnEndLevel(TheBattle(), zombie).empty()) << "a lost battle brings nothing";
    EXPECT_TRUE(War().OpponentId().empty());
}

TEST_F(ClanWarBattleTest, ABossWonAtSixtyPercentLeftCountsAllOfItAsDamage) {
    TheStats().Result = BattleStats::Results::Win;
    const std::vector<Ref<IDroppedReward>> dropped = War().OnEndBossLevel(TheBattle(), 0.6f);
    // With 0.6 passed in, 60 percent is counted: 20 gold times 60 is 1200. The war points add the
    // win to the damage, 100 + 2 * 60 = 220.
    EXPECT_EQ(AmountOf(dropped, "Gold"), 20 * 60) << "the damage rewards times the percent dealt";
    EXPECT_EQ(AmountOf(dropped, "AchievementPoints"), 100 + 2 * 60);
    EXPECT_FALSE(War().IsBossBattle());
}

TEST_F(ClanWarBattleTest, ALostBossBattleWithoutTheBossCountsNoDamage) {
    TheStats().Result = BattleStats::Results::Lose;
    EXPECT_TRUE(War().OnEndBossLevel(TheBattle(), 0.6f).empty());
}

}
}
