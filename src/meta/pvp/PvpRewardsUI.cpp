/*
 * Shows the reward table for a chosen league and period. Each tab handler stores its choice, in
 * Arena or the static Daily, and calls Refresh, which rebuilds the rows from both values.
 */
#include "meta/pvp/PvpRewardsUI.h"

#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/pvp/PvpRewardsElementUI.h"
#include "presentation/widgets/TabBarUI.h"

namespace game {

DESCRIBE(PvpRewardsUI, Component) {
    FIELD(ArenaTab);
    FIELD(RewardsTab);
    FIELD(Elements);
}

ON_RESET {
    PvpRewardsUI::Daily = true;
}

void PvpRewardsUI::WhenCreated() {
    // Nothing else in WhenCreated fills the rows, so the handlers are set before the Select calls
    // that follow.
    ArenaTab->OnSelect = [self = Handle<PvpRewardsUI>(this)](int index) {
        if (self) {
            self->SelectArena(index);
        }
        return true;
    };
    RewardsTab->OnSelect = [self = Handle<PvpRewardsUI>(this)](int index) {
        if (self) {
            self->SelectDay(index);
        }
        return true;
    };
    // Set ahead of both selections, so a refresh started by either tab already sees the player's
    // league.
    Arena = Profile().Pvp().Arena();
    ArenaTab->Select(Arena);
    RewardsTab->Select(Daily ? 0 : 1);
}

void PvpRewardsUI::SelectArena(int index) {
    Arena = index;
    Refresh();
}

void PvpRewardsUI::SelectDay(int index) {
    Daily = index == 0;
    Refresh();
}

void PvpRewardsUI::Refresh() {
    PvpComponent& pvp = Profile().Pvp();
    const size_t count = pvp.Config()->GetRewardsPlaces(Daily).size();
    for (size_t index = 0; index < count; ++index) {
        // Rows are added only when the table outgrows them, as copies of the first, so Elements
        // must hold at least one.
        if (index >= Elements.size()) {
            const Handle<PvpRewardsElementUI>& first = Elements.front();
            Elements.push_back(Instantiate(first, first->GetTransform().Parent()));
        }
        Elements[index]->GetSceneObject().SetActive(true);
        Elements[index]->Init(static_cast<int>(index), Arena, Daily);
    }
    // Left-over rows are hidden and kept for reuse: going from 8 ranges to 5 switches off rows 5
    // to 7.
    for (size_t index = count; index < Elements.size(); ++index) {
        Elements[index]->GetSceneObject().SetActive(false);
    }
}

}
