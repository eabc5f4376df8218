/*
 * Builds a league's reward table out of rows cloned from a template. Init stores the player's
 * league and place with the config, then reaches Refresh either directly or, with a tab bar,
 * through the selection callback set in WhenCreated. SelectLeague changes only the league shown,
 * so the player's row is lit only while that league is their own.
 */
#include "meta/leagues/screens/LeaderboardRewardsUI.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/leagues/LeagueRewardsConfig.h"
#include "meta/leagues/screens/LeaderboardRewardsElementUI.h"
#include "presentation/widgets/TabBarUI.h"

namespace game {

DESCRIBE(LeaderboardRewardsUI, Component) {
    FIELD(LeagueTab).Optional();
    FIELD(Elements);
}

void LeaderboardRewardsUI::WhenCreated() {
    if (!LeagueTab) {
        return;
    }
    LeagueTab->OnSelect = [self = Handle<LeaderboardRewardsUI>(this)](int index) {
        if (self) {
            self->SelectLeague(index);
        }
        return true;
    };
}

void LeaderboardRewardsUI::Init(int league, int place, Ref<LeagueRewardsConfig> rewards) {
    CurrentLeague = league;
    League = league;
    CurrentPlace = place;
    Rewards = std::move(rewards);
    if (LeagueTab) {
        LeagueTab->Select(league);
        return;
    }
    Refresh();
}

void LeaderboardRewardsUI::SelectLeague(int index) {
    League = index;
    Refresh();
}

void LeaderboardRewardsUI::Refresh() {
    if (!Rewards) {
        return;
    }
    const std::vector<int>& places = Rewards->RewardsPlaces;
    const int rank = CurrentPlace + 1;
    const bool mine = League == CurrentLeague;
    for (size_t index = 0; index < places.size(); ++index) {
        // Further rows are cloned when the config has more places than there are elements, so
        // Elements must hold at least the template.
        if (index >= Elements.size()) {
            const Handle<LeaderboardRewardsElementUI>& first = Elements.front();
            Elements.push_back(Instantiate(first, first->GetTransform().Parent()));
        }
        // Each place is the last of its range. With places 1, 2, 10 the third row has above 2 and
        // bound 10 and reads "3-10"; the first row has no predecessor, so the clamp makes both
        // values 1 and it reads "1".
        const int above = CollectionExtensions::GetClamp(places, static_cast<int>(index) - 1);
        const int bound = CollectionExtensions::GetClamp(places, static_cast<int>(index));
        const RewardList rewards = Rewards->GetRewards(static_cast<int>(index), League);
        Elements[index]->GetSceneObject().SetActive(true);
        if (bound - above > 1) {
            const bool inside = mine && rank >= above + 1 && rank <= bound;
            Elements[index]->Show(Format("{0}-{1}", above + 1, bound), inside, rewards);
        } else {
            Elements[index]->Show(Format("{0}", bound), mine && rank == bound, rewards);
        }
    }
}

}
