#pragma once

#include "core/services/TimeController.h"
#include "meta/events/frontier/FrontierBattlePassConfig.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierConfig.h"
#include "meta/events/frontier/FrontierSkillConfig.h"
#include "meta/events/frontier/menu/FrontierLeaderboardSeasonTimeGetter.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "support/EngineTest.h"

namespace game {

/// A current profile with the frontier event: launches of a week every two weeks numbered from 1, the running one
/// begun at Start, with the defaults of a new configuration, 60 levels of one season, a common skill priced
/// [10, 20, 30] and a season skill with default prices.
class FrontierTest : public EngineTest {
protected:
    static constexpr int Start = 1772445600;
    static constexpr int Day = 86400;
    static constexpr int Week = 7 * Day;

    FrontierTest() {
        Event->Enabled = true;
        Event->StartNum = 1;
        Event->StartTime = Start;
        Event->Interval = 2 * Week;
        Event->Duration = Week;
        Event->GemsPerUpgradeCoin = 5;
        Event->DefaultSkillPrices = {5, 5};
        Season->Levels.resize(60);
        Season->CommonSkills = New<FrontierCommonSkillsConfig>();
        Common->SkillId = "Common";
        Common->MaxLevel = 3;
        Common->Prices = {10, 20, 30};
        Common->PerLevel = 1.5f;
        Season->CommonSkills->Skills = {Common};
        Ult->SkillId = "Ult";
        Ult->MaxLevel = 2;
        Ult->Values = {2, 4, 6};
        Season->Skills = {Ult};
        Event->Seasons = {Season};
        LeagueConfig::LeaderboardConfig board;
        board.Type = LeaderboardType::Frontier;
        board.Season = New<FrontierLeaderboardSeasonTimeGetter>();
        Leagues->Leaderboards = {board};
        Leagues->MapToStatisticsTypes = {LeaderboardType::Frontier};
        SetClock(Start + 100);
    }

    ~FrontierTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    /// Makes the profile once the test has shaped the configuration, and opens the main menu, which starts the launch.
    void StartLaunch() {
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Event, Leagues, Mail, WalletConfig});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
        Profile->BeforeMainMenuLoaded();
        ASSERT_TRUE(Frontier().IsActive());
    }

    static void SetClock(int timestamp) {
        TimeController::Instance().SetServerTimestamp(timestamp);
        RunFrames();
    }

    /// A pass of that many rows, each with a gold reward of 10 x its level on every track.
    void MakePass(int rows) {
        Event->BattlePass = New<FrontierBattlePassConfig>();
        for (int level = 1; level <= rows; ++level) {
            const Ref<FrontierBattlePassConfig::LevelRewardsData> row =
                New<FrontierBattlePassConfig::LevelRewardsData>();
            row->FreeReward = New<GoldReward>(10 * level);
            row->PremiumReward = New<GoldReward>(10 * level);
            row->Premium2Reward = New<GoldReward>(10 * level);
            Event->BattlePass->Rows.push_back(row);
        }
    }

    FrontierComponent& Frontier() const { return Profile->Frontier(); }

    Ref<FrontierConfig> Event = New<FrontierConfig>();
    Ref<FrontierSeasonConfig> Season = New<FrontierSeasonConfig>();
    Ref<FrontierStatSkillConfig> Common = New<FrontierStatSkillConfig>();
    Ref<FrontierUltSkillConfig> Ult = New<FrontierUltSkillConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

}
