/*
 * Shows the state of the clan's raid and keeps it current. WhenCreated starts a one-second timer
 * for the remaining time and asks the clan component to sync; success leads to Refresh, failure to
 * a message and Close. Refresh reads the config and the raid state, sets the counters and panels,
 * then refreshes the map and the timer.
 */
#include "meta/clans/raid/ClanRaidUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanRaidConfig.h"
#include "meta/clans/raid/ClanRaidMapUI.h"
#include "meta/clans/raid/ClanRaidRecordsUI.h"
#include "meta/leagues/screens/LeaderboardUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"
#include "presentation/widgets/tooltips/TextTooltip.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanRaidUI, Component) {
    FIELD(Level);
    FIELD(Timer);
    FIELD(Attemps);
    FIELD(LevelsText);
    FIELD(BossesText);
    FIELD(TextShowTooltip).Optional();
    FIELD(LevelsUncompleted);
    FIELD(LevelsCompleted);
    FIELD(BossUncompleted);
    FIELD(BossCompleted);
    FIELD(RecordsUI);
    FIELD(LeaderboardUI);
    FIELD(ClanRaidMap);
    METHOD(OnRecords);
    METHOD(OnLeaderboards);
}

void ClanRaidUI::WhenCreated() {
    CallRepeating(1.0f, 1.0f, &ClanRaidUI::RefreshTimer);
    // The answer may arrive after the screen is gone. The callback therefore holds a handle and
    // tests it before it touches the screen.
    const Handle<ClanRaidUI> self(this);
    Profile().Clan().SyncRaid([self](bool success) {
        if (!self) {
            return;
        }
        if (success) {
            self->Refresh();
            return;
        }
        UI::ShowGlobalMessage("socket_network.connection.error");
        self->Close();
    });
}

void ClanRaidUI::Close() {
    if (const Handle<ModalWindow> window = GetComponent<ModalWindow>()) {
        window->Close();
    }
}

void ClanRaidUI::Refresh() {
    const ClanRaidConfig* config = Profile().Clan().RaidConfig();
    if (!config) {
        return;
    }
    const ClanComponent::RaidInfo& raid = Profile().Clan().Raid();
    const ClanRaidConfig::Raid* current = config->GetRaid(raid.Index);
    const int stages = current ? static_cast<int>(current->Stages.size()) : 0;
    // The index counts from 0, so raid 0 reads as 1.
    Level->SetText(Localized("clan_raid.level", raid.Index + 1));
    Attemps->SetText(Localized("clan_raid.attemps", std::max(0, config->Attemps - raid.Attemps)));
    // The left number is capped for display: 12 levels with 10 in the config read 10/10.
    LevelsText->SetText(
        Localized("clan_raid.levels", Format("{0}/{1}", std::min(config->Levels, raid.Levels), config->Levels)));
    int beaten = 0;
    for (int stage = 0; stage < stages; ++stage) {
        // A stage is beaten once its taken share reaches 1. Bosses may be shorter than the stage
        // list, and stages past its end count as unbeaten: shares of 1.0 and 0.4 with three stages
        // give 1/3.
        if (stage < static_cast<int>(raid.Bosses.size()) && raid.Bosses[static_cast<size_t>(stage)] >= 1.0f) {
            beaten += 1;
        }
    }
    BossesText->SetText(Localized("clan_raid.boss", Format("{0}/{1}", beaten, stages)));
    const bool levelsLeft = raid.Levels < config->Levels;
    LevelsUncompleted->SetActive(levelsLeft);
    // A config with 0 levels shows neither panel: no levels are left, and this one asks for at
    // least one level.
    LevelsCompleted->SetActive(config->Levels >= 1 && !levelsLeft);
    BossUncompleted->SetActive(beaten < stages);
    BossCompleted->SetActive(beaten >= stages);
    if (TextShowTooltip) {
        TextShowTooltip->SetTo(Localized("clan_raid.info"));
    }
    ClanRaidMap->Refresh();
    RefreshTimer();
}

void ClanRaidUI::RefreshTimer() {
    // The repeating call runs this apart from Refresh, so the profile is checked here before the
    // raid is read.
    if (!HasProfile()) {
        return;
    }
    const int remain = SecondsLeft(Profile().Clan().Raid().Timestamp, TimeComponent::Timestamp());
    Timer->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

// A raid started at 1000 ends at 1000 + 604800 = 605800. At 605000 this gives 800, and from 605800
// on it stays 0.
int ClanRaidUI::SecondsLeft(int raidStart, int now) {
    return std::max(raidStart + RaidDuration - now, 0);
}

void ClanRaidUI::OnRecords() {
    UI::ShowPopup(RecordsUI);
}

void ClanRaidUI::OnLeaderboards() {
    const Handle<game::LeaderboardUI> popup = UI::ShowPopup(LeaderboardUI);
    // If no popup opened, the leaderboard is neither built nor asked for.
    if (!popup) {
        return;
    }
    const Ref<LeaderboardRequests::Leaderboard> board = New<LeaderboardRequests::Leaderboard>();
    board->Name = "ClanRaid";
    board->Entries = Profile().Clan().GetRaidLeaderboard();
    popup->Init(board, {}, nullptr);
}

}
