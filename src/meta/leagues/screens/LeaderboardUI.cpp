/*
 * Shows one leaderboard in a popup, from either a league board of the profile or a board handed
 * over ready-made. Once an Init accepts its board it calls Refresh, which finds the rows and
 * passes them to Apply; Apply adds rewards by place and fills the hero views and the list. A
 * requested board can be applied twice, first from the cache and then from the server's answer.
 * The rank, the timer and the rewards table depend on Leaderboard, which the league Init sets.
 */
#include "meta/leagues/screens/LeaderboardUI.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/leagues/screens/LeaderboardEntriesUI.h"
#include "meta/leagues/screens/LeaderboardHeroUI.h"
#include "meta/leagues/screens/LeaderboardRewardsUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <algorithm>

namespace game {

DESCRIBE(LeaderboardUI, Component) {
    FIELD(HeroUis).Optional();
    FIELD(List);
    FIELD(Rewards);
    FIELD(RewardsUI);
    FIELD(Header).Optional();
    FIELD(TimerText).Optional();
    FIELD(RankIcon).Optional();
    FIELD(RankText).Optional();
    FIELD(Ban).Optional();
    METHOD(ShowRewards);
}

void LeaderboardUI::WhenCreated() {
    // Hidden until the league Init finds a config with rewards; the Init for a ready-made board
    // does not turn the button on.
    Rewards->SetActive(false);
}

void LeaderboardUI::Init(Ref<LeagueComponent::Leaderboard> leaderboard, LeaderboardElementUI::ScoreText scoreText,
                         Ref<engine::Sprite> tokenIcon) {
    // A banned profile and a missing or unnamed board both close the popup before Leaderboard is
    // stored, so after a first Init WhenDestroyed has no place to record.
    if (Profile().Ban) {
        SystemMessageUI::Show({.MainText = Localized("clan_ui.cheater"), .OkButtonText = Localized("common.close")});
        Destroy(GetSceneObject());
        return;
    }
    if (!leaderboard || leaderboard->Name().empty()) {
        Destroy(GetSceneObject());
        return;
    }
    const LeagueConfig::LeaderboardConfig* config = leaderboard->Config;
    TokenIcon = tokenIcon ? tokenIcon : (config ? config->TokenIcon : nullptr);
    LeadearboardName = leaderboard->Name();
    ScoreToString = std::move(scoreText);
    Leaderboard = leaderboard;
    if (Header && config && !config->HeaderLocalization.empty()) {
        Header->SetText(Localized(config->HeaderLocalization));
    }
    Rewards->SetActive(config && config->Rewards);
    Refresh();
    if (TimerText) {
        TimerText->GetTransform().Parent()->Parent()->GetSceneObject().SetActive(true);
        UpdateTimer();
        CallRepeating(1.0f, 1.0f, &LeaderboardUI::UpdateTimer);
    }
    ShowRank();
}

void LeaderboardUI::Init(Ref<LeaderboardRequests::Leaderboard> leaderboard, LeaderboardElementUI::ScoreText scoreText,
                         Ref<engine::Sprite> tokenIcon) {
    // Refresh prefers this board over a request. Leaderboard is left as it was, so a popup that
    // had no league board adds no rewards to the rows.
    PreInitedLeaderboard = std::move(leaderboard);
    ScoreToString = std::move(scoreText);
    TokenIcon = std::move(tokenIcon);
    LeadearboardName = PreInitedLeaderboard ? PreInitedLeaderboard->Name : std::string{};
    Refresh();
}

LeagueConfig::ILeaderboardSeason* LeaderboardUI::Season() const {
    if (!Leaderboard || !Leaderboard->Config || !Leaderboard->Config->Season) {
        return nullptr;
    }
    return Leaderboard->Config->Season->Get(Profile());
}

void LeaderboardUI::ShowRank() {
    LeagueConfig::ILeaderboardSeason* season = Season();
    if (!season) {
        return;
    }
    if (RankIcon) {
        RankIcon->SetSprite(season->GetLeagueIcon(Leaderboard->League));
    }
    if (RankText) {
        RankText->SetText(season->GetLeagueCaption(Leaderboard->League));
    }
}

void LeaderboardUI::Refresh() {
    LeaderboardRequests& requests = Profile().Server().Leaderboards();
    if (Ban) {
        Ban->SetActive(requests.HasBan());
    }
    if (PreInitedLeaderboard) {
        Apply(*PreInitedLeaderboard);
        return;
    }
    const Handle<LeaderboardUI> self(this);
    const std::string name = LeadearboardName;
    // The answer can arrive after the popup has gone, so the callback captures a handle and tests
    // it, along with the board's presence and name, before it calls Apply.
    const auto fresh = [self, name](const Ref<LeaderboardRequests::Leaderboard>& board) {
        if (!self || !board || board->Name != name) {
            return;
        }
        Log::Info(Format("Recieve leaderboard {0} {1}", name, static_cast<int>(board->Entries.size())));
        self->Apply(*board);
    };
    Ref<LeaderboardRequests::Leaderboard> cached;
    if (Leaderboard) {
        cached = requests.GetLeaderboard(Leaderboard, fresh, {});
    } else {
        cached = requests.GetLeaderboard(LeadearboardName, fresh, 100, 5);
    }
    if (cached) {
        Apply(*cached);
    }
}

void LeaderboardUI::Apply(const LeaderboardRequests::Leaderboard& leaderboard) {
    // Copied because rewards are written into the entries below, while the given board is const
    // and may be shown elsewhere.
    LeaderboardEntries = leaderboard.Entries;
    const LeagueConfig::LeaderboardConfig* config = Leaderboard ? Leaderboard->Config : nullptr;
    if (config && config->Rewards) {
        for (LeaderboardRequests::LeaderboardEntry& entry : LeaderboardEntries) {
            // Places count from 0 in the entries and from 1 in the rewards config: the entry with
            // Place 0 asks for place 1. A place without a reward gets an empty list.
            entry.Rewards =
                config->Rewards->GetRewardsByPlace(entry.Place + 1, Leaderboard->League).value_or(RewardList{});
        }
    }
    ShowHeroes();
    List->Set(LeaderboardEntries, ScoreToString, TokenIcon, static_cast<int>(HeroUis.size()));
}

/// Hero view i shows entry i; a view without an entry hides.
void LeaderboardUI::ShowHeroes() {
    for (std::size_t index = 0; index < HeroUis.size(); ++index) {
        const Handle<LeaderboardHeroUI>& view = HeroUis[index];
        // The size test comes first, so a board with fewer entries than hero views is not indexed
        // past its end.
        const bool shown =
            index < LeaderboardEntries.size() && !LeaderboardEntriesUI::IsHidden(LeaderboardEntries[index]);
        view->GetSceneObject().SetActive(shown);
        if (shown) {
            view->Init(LeaderboardEntries[index], ScoreToString, TokenIcon);
        }
    }
}

/// A season that began while the board was open stops the count and hides it.
void LeaderboardUI::UpdateTimer() {
    LeagueConfig::ILeaderboardSeason* season = Season();
    if (!season || !TimerText) {
        return;
    }
    const int seconds = season->RemainTime();
    // The time left only falls within a season, so a rise means another has begun: 5, 4, then 600
    // cancels the repeat. TimerValue starts at the largest int, so the first reading cannot look
    // like a rise.
    if (seconds > TimerValue) {
        CancelCall(&LeaderboardUI::UpdateTimer);
        TimerText->GetTransform().Parent()->Parent()->GetSceneObject().SetActive(false);
    }
    TimerValue = seconds;
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(seconds));
}

void LeaderboardUI::ShowRewards() {
    const LeagueConfig::LeaderboardConfig* config = Leaderboard ? Leaderboard->Config : nullptr;
    if (!config || !config->Rewards) {
        return;
    }
    const auto player = std::ranges::find_if(LeaderboardEntries, &LeaderboardRequests::LeaderboardEntry::IsPlayer);
    const std::vector<int>& places = config->Rewards->RewardsPlaces;
    // A player who is not on the board gets a place that lights no row: with places ending in 100
    // this is 101, which the table turns into rank 102, past the last bound.
    int place = places.empty() ? 0 : places.back() + 1;
    if (player != LeaderboardEntries.end()) {
        place = player->Place;
    }
    if (const Handle<LeaderboardRewardsUI> popup = UI::ShowPopup(RewardsUI)) {
        popup->Init(Leaderboard->League, place, config->Rewards);
    }
}

void LeaderboardUI::WhenDestroyed() {
    if (Leaderboard) {
        // From here on this place counts as seen, so the next change is measured against what the
        // player saw when the popup closed.
        Leaderboard->LastSeenPlace = Leaderboard->Place;
    }
}

}
