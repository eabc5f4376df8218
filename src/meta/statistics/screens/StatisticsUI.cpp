/*
 * Shows a player's rank and statistics, taking the rows from the own profile's progress or from
 * the public info of another player. Init stores the info and Refresh redraws everything from it.
 * On the own card Refresh is also the callback of every row and of the closed rank-up popup, so
 * each claim leads back through the same path.
 */
#include "meta/statistics/screens/StatisticsUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "meta/statistics/StatisticsComponent.h"
#include "meta/statistics/screens/PlayerRankUI.h"
#include "meta/statistics/screens/RankChangeUI.h"
#include "meta/statistics/screens/StatisticsElementUI.h"

namespace game {

DESCRIBE(StatisticsUI, BehaviourWithPlayerProfile) {
    FIELD(RankUI);
    FIELD(RankChangeUI);
    FIELD(Elements);
}

void StatisticsUI::Init(const Ref<PublicPlayerInfo>& info) {
    Info = info;
    Refresh();
}

bool StatisticsUI::IsOwn() const {
    // Missing info counts as another player's card.
    return Info && Info->PlayfabId == Profile().PlayfabId();
}

void StatisticsUI::Refresh() {
    if (!HasProfile() || !Info) {
        return;
    }
    RankUI->Init(*Info);
    if (IsOwn()) {
        ShowOwn();
    } else {
        ShowOther();
    }
}

void StatisticsUI::ShowOwn() {
    StatisticsComponent& statistics = Profile().Statistics();
    const std::vector<StatisticsComponent::StatisticsProgress>& progresses = statistics.Progresses();
    Handle<StatisticsUI> self(this);
    // Rows are matched by position, and the first empty element ends the filling even if later
    // ones are set.
    for (std::size_t index = 0; index < progresses.size() && index < Elements.size() && Elements[index]; ++index) {
        Elements[index]->GetSceneObject().SetActive(true);
        Elements[index]->Init(progresses[index], [self] {
            // The handle is tested because the panel may be gone by the time a row calls back.
            if (self) {
                self->Refresh();
            }
        });
    }
    if (statistics.CanUpgradeRank()) {
        OpenRankChange();
    }
}

void StatisticsUI::ShowOther() {
    if (!Profile().Statistics().Config()) {
        return;
    }
    // The configured order of types decides which row shows which statistic.
    const std::vector<StatisticType>& types = Profile().Statistics().Config()->Types;
    for (std::size_t index = 0; index < types.size() && index < Elements.size() && Elements[index]; ++index) {
        Elements[index]->GetSceneObject().SetActive(true);
        Elements[index]->Init(types[index], Info->Statistics.Item(types[index]), {});
    }
}

void StatisticsUI::OpenRankChange() {
    // Refresh comes here after every claim while a rank is waiting, so an open popup must block a
    // second one.
    if (_rankChange) {
        return;
    }
    _rankChange = UI::ShowPopup(RankChangeUI);
    if (!_rankChange) {
        return;
    }
    // Another rank may be waiting once this one is claimed.
    const Handle<StatisticsUI> self(this);
    _rankChange->OnDestroyed = [self] {
        if (self) {
            // Cleared before the refresh, as the check at the top of OpenRankChange would
            // otherwise refuse the popup for the next rank. With two ranks waiting, closing the
            // first popup opens the second.
            self->_rankChange = {};
            self->Refresh();
        }
    };
}

}
