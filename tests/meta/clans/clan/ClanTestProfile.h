/*
 * Provides the profile that the clan tests share, wired to a loopback server and a fixed clock.
 * The constructor points the global services at the peer, fills the configs, then builds and loads
 * the profile and makes it current; the destructor takes the profile and the clock back out of the
 * globals. Tests change the configs or the saved clan model through the members and helpers here,
 * call the clan component, and run frames with RunUntil so that the peer can answer. BodiesOf and
 * MailsFrom then show what was sent and what was stored.
 */
#pragma once

#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "core/services/TimeController.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/clan/ClanContestMailRewardProvider.h"
#include "meta/clans/clan/ClanRaidConfig.h"
#include "meta/clans/clan/JoinClanMailTextProvider.h"
#include "meta/clans/clan/RaidMailRewardProvider.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/events/cascade_season/CascadeSeasonConfig.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "support/LoopbackListener.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

/// A current profile "me" whose server is a loopback peer, with a clan configuration whose numbers the tests name,
/// a mailbox that knows the clan's mail providers, a campaign of five-level segments whose fifth is a boss, and a
/// cascade season of a week a launch. The clock stands still unless a test moves it.
class ClanTestProfile : public BattleTest {
protected:
    // In seconds, like the other clan times, and low enough that the days tests add to it still
    // fit in an int.
    static constexpr int Now = 1772445600;
    static constexpr int Week = 604800;

    ClanTestProfile() {
        Localization::LoadAtOnce();
        // The address, player id, clock and configs are set before the profile exists, so that
        // building and loading it already works with the test's values.
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        TimeController::Instance().SetServerTimestamp(Now);
        Analytics = RecordedAnalytics::Start();
        FillClanConfig();
        FillRaidConfig();
        Levels->GenerateLevels.LevelsInSegment = 5;
        Levels->GenerateLevels.BossLevelNum = 5;
        Levels->GenerateLevels.BonusLevelNum = 3;
        Chain->Levels = Levels;
        Season->Enabled = true;
        Season->StartNum = 0;
        // Puts Now 100 seconds into the fourth week since the start, so finished seasons lie
        // behind the current one. Duration equals Interval, which leaves no gap between seasons.
        Season->StartTime = Now - 3 * Week - 100;
        Season->Interval = Week;
        Season->Duration = Week;
        // The ids must match those the clan code writes into its mails, since a mail reward names
        // its provider by id.
        Mail->RewardProviders = {{.Id = "Gems",
                                  .Provider = Assets::Parse<MailboxConfig::IRewardsProvider>(
                                      R"({"$type": "MailboxConfig::RewardWithAmountProvider",
                                   "Reward": {"$type": "GemsReward", "Amount": 1}})")},
                                 {.Id = "JoinClan", .Provider = New<ClanComponent::JoinClanMailTextProvider>()},
                                 {.Id = "ClanContest", .Provider = New<ClanContestMailRewardProvider>()},
                                 {.Id = "RaidBoss", .Provider = New<ClanComponent::RaidMailRewardProvider>()}};
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config, Mail, Wallet, Chain, Season});
        Profile->Load();
        // Code that asks for the current player, such as quest conditions, finds the loaded
        // profile from here on.
        IGetCurrentPlayer::SetProfile(Profile);
        // An empty object is the default answer; tests that need real content replace it before
        // their call.
        Peer.Reply = Ok("{}");
    }
    // Runs before the members are destroyed, so the global pointer is cleared while the profile
    // still exists.
    ~ClanTestProfile() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    void FillClanConfig() {
        Config->Feature = New<FeatureConfig>();
        Config->FeatureRaid = New<FeatureConfig>();
        // Shares the raid config with the member of the same name, so a test may change Raid after
        // the profile is built and the clan sees it.
        Config->Raid = Raid;
        Config->CreatePrice = 100;
        Config->GemsRewardForEnterClan = 50;
        Config->MaxMembers = 30;
        Config->WaitMinutesForReEnterToClan = 60;
        Config->WaitDaysAfterKickFromClan = 3;
        Config->WaitDaysAfterReuqestJoinClan = 1;
        // Points needed for each rank, in rising order; below 100 a member has no rank.
        Config->ExperienceToMemberStatus = {100, 500, 2000};
        Config->PointsByLevel = {0, 100, 300};
        Config->PointsStep = 250;
        Config->HelpAmount = 3;
        Config->PassBuyGiftGems = 20;
        // Three entries, which also makes the contest board three rows long.
        Config->LeaderboardRewards = {New<GemsReward>(100), New<GemsReward>(60), New<GemsReward>(40)};
    }

    void FillRaidConfig() {
        Raid->Attemps = 2;
        // Path level at which each boss opens, matched by position to the three stages below: the
        // first is open from the start, the second needs 15.
        Raid->BossUnlockLevels = {0, 15, 40};
        Raid->Levels = 60;
        Raid->Raids = {{.Stages = {{.Boss = {.Enemy = "enemy.a"}},
                                   {.Boss = {.Enemy = "enemy.b"}},
                                   {.Boss = {.Enemy = "enemy.c"}}}}};
        // Paid once for each percent of boss health taken, on top of the LoseRewards, so 25
        // percent is worth 250 + 100 gold.
        Raid->BossPercentRewards = {New<GoldReward>(10)};
        Raid->LoseRewards = {New<GoldReward>(100)};
        Raid->PathRewards = {{.Level = 5, .Reward = New<GoldReward>(500)},
                             {.Level = 10, .Reward = New<GemsReward>(20)},
                             {.Level = 30, .Reward = New<GemsReward>(50)}};
        Raid->BossChestReward = New<GoldReward>(1000);
        Raid->LastBossChestReward = New<GoldReward>(5000);
    }

    ClanComponent& Clan() const { return Profile->Clan(); }
    // Gives the live model, not a copy: writing to it changes the clan at once and skips the
    // checks and events of the component's methods.
    ClanComponent::Model& Saved() const { return Clan().State(); }
    ResourcesComponent& Purse() const { return Profile->Resources(); }

    static ClanInfo ClanRecord(const std::string& id, int level = 1) {
        ClanInfo info;
        info.Id = id;
        // The name is built from the id, so "c1" becomes "Clan c1" and a test can tell whether a
        // name or an id was used.
        info.Name = "Clan " + id;
        info.Level = level;
        return info;
    }

    static ClanMember Member(const std::string& id, ClanMemberStatus status = ClanMemberStatus::Member) {
        ClanMember member;
        member.PlayfabId = id;
        member.Status = status;
        return member;
    }

    /// Joins clan "c1" as a plain member, with the given clanmates besides.
    void JoinWith(const std::vector<ClanMember>& others = {}) {
        Clan().Join(ClanRecord("c1"), Member("me"), "ClanUI");
        // The player always comes first and is added here, so callers pass clanmates only, who
        // then start at index 1.
        std::vector<ClanMember> members = {Member("me")};
        members.insert(members.end(), others.begin(), others.end());
        Clan().UpdateMembers(members);
    }

    /// A card of another player as the server last sent it.
    void SetCard(const std::string& id, const std::string& name, int level = 0) {
        Ref<PublicPlayerInfo> card = New<PublicPlayerInfo>();
        card->PlayfabId = id;
        card->Name = name;
        card->Statistics.Level = level;
        // Dated an hour ahead of the starting clock, so the card is not old when a test reads it.
        card->SyncTimestamp = Now + 3600;
        Profile->Server().Players().CacheShortPlayerInfo[id] = card;
    }

    static void SetClock(int timestamp) { TimeController::Instance().SetServerTimestamp(timestamp); }

    void SetGems(int gems) const {
        // Emptying the purse first makes the final balance exact whatever the profile started
        // with.
        Purse().SubstractGems(Purse().Gems(), "Test");
        Purse().AddGems(gems, "Test");
    }

    static std::string Ok(const std::string& body) { return engine::LoopbackListener::JsonReply(body); }
    static std::string ServerError() {
        // The zero length lets the client finish the reply without waiting for a body.
        return "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

    /// Runs frames, serving the peer, until the condition holds; false after ten seconds.
    bool RunUntil(const std::function<bool()>& done) { return RunUntilAnswered(Peer, done); }

    /// The bodies of the requests to that path, in order.
    std::vector<engine::Json> BodiesOf(const std::string& path) const {
        std::vector<engine::Json> bodies;
        for (const engine::LoopbackListener::Request& request : Peer.Requests) {
            // The spaces on both sides require the whole path, so "clans/add" does not match a
            // request to "clans/addpoints". Without a match the result is empty.
            if (request.Head.find(" /" + path + " ") != std::string::npos) {
                bodies.push_back(engine::Json::Parse(request.Body));
            }
        }
        return bodies;
    }

    /// Every stored mail of that sender, shown or still waiting for its board's names.
    std::vector<Ref<MailboxComponent::Mail>> MailsFrom(const std::string& sender) const {
        std::vector<Ref<MailboxComponent::Mail>> found;
        // Reads the saved list, so mails that the mailbox does not show yet are found too.
        const auto& stored = static_cast<MailboxComponent::Model&>(*Profile->Mailbox().SavedData()).Mails;
        for (const Ref<MailboxComponent::Mail>& mail : stored) {
            if (mail->Sender == sender) {
                found.push_back(mail);
            }
        }
        return found;
    }

    // Members are destroyed in reverse order, so the peer, declared first, outlives the profile
    // that talks to it.
    engine::LoopbackListener Peer;
    Handle<RecordedAnalytics> Analytics;
    Ref<ClanConfig> Config = New<ClanConfig>();
    Ref<ClanRaidConfig> Raid = New<ClanRaidConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<LevelsConfig> Levels = New<LevelsConfig>();
    Ref<MainChainConfig> Chain = New<MainChainConfig>();
    Ref<CascadeSeasonConfig> Season = New<CascadeSeasonConfig>();
    // Declared last and created in the constructor's body, once the configs it is given have been
    // filled.
    Ref<PlayerProfile> Profile;
};

}
