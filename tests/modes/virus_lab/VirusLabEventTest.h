/*
 * Sets up the lab event that other test classes build on: the configs are filled first, the
 * profile is loaded over them, then it becomes the current one and the event activity is
 * refreshed. Event and Pass stay shared with the loaded profile, so a derived class or a test can
 * still change rows and settings afterwards. The server timestamp and the current profile are
 * global, so the destructor resets both.
 */
#pragma once

#include "core/services/TimeController.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/virus_lab/battlepass/VirusLabBattlePassConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "support/EngineTest.h"

namespace game {

/// A current profile whose lab event runs from a minute ago for a week, with a pass configuration of its own.
class VirusLabEventTest : public EngineTest {
protected:
    static constexpr int Now = 1772445600;

    VirusLabEventTest() {
        Event->Enabled = true;
        Event->StartNum = 1;
        Event->StartTime = Now - 60;
        Event->Interval = 4233600;
        // The run ends 604740 seconds after Now, since 60 of its 604800 are already gone.
        Event->Duration = 604800;
        Event->Maps.resize(1);
        Event->Maps[0].LandscapeName = "VirusLab";
        Event->BattlePass = Pass;
        SetTime(Now);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Event, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Lab().RefreshEventActivity();
    }

    ~VirusLabEventTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    void SetTime(int timestamp) {
        TimeController::Instance().SetServerTimestamp(timestamp);
        RunFrames();
    }

    VirusLabComponent& Lab() const { return Profile->VirusLab(); }

    /// Rows with the given gene totals; each row's free reward is that many gems, premium twice, second premium thrice.
    void SetRows(std::initializer_list<int> points) {
        // Old rows are dropped, so a later call replaces the set. Totals are thresholds, not
        // steps: {10, 30, 60} puts level 2 at 30 genes, with 30, 60 and 90 gems on its three
        // tracks.
        Pass->Rows.clear();
        for (const int total : points) {
            const auto row = New<VirusLabBattlePassConfig::LevelRewardsData>();
            row->Points = total;
            row->FreeReward = New<GemsReward>(total);
            row->PremiumReward = New<GemsReward>(total * 2);
            row->Premium2Reward = New<GemsReward>(total * 3);
            Pass->Rows.push_back(row);
        }
    }

    Ref<VirusLabConfig> Event = New<VirusLabConfig>();
    Ref<VirusLabBattlePassConfig> Pass = New<VirusLabBattlePassConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

}
