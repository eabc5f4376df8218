/*
 * Labels one range of a reward table, lights it if the player's place falls inside, and lists its
 * rewards.
 */
#include "meta/pvp/PvpRewardsElementUI.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/ItemListUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/pvp/PvpComponent.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(PvpRewardsElementUI, Component) {
    FIELD(Selected);
    FIELD(Place);
    FIELD(Rewards);
}

void PvpRewardsElementUI::Init(int index, int arena, bool daily) {
    PvpComponent& pvp = Profile().Pvp();
    const std::vector<int> places = pvp.Config()->GetRewardsPlaces(daily);
    // The table holds upper bounds only, so a range starts one past the bound before it. With
    // bounds 1, 2, 3, 10, index 3 gives above 3 and bound 10, shown as "4-10"; index 2 gives 2 and
    // 3, a single place shown as "3".
    const int above = CollectionExtensions::GetClamp(places, index - 1);
    const int bound = CollectionExtensions::GetClamp(places, index);
    const int rank = pvp.Place() + 1;
    // The same place in another league's table must not light up, so the arena has to match as
    // well.
    const bool mine = arena == pvp.Arena();
    if (bound - above > 1) {
        Place->SetText(Format("{0}-{1}", above + 1, bound));
        Selected->SetActive(mine && rank >= above + 1 && rank <= bound);
    } else {
        Place->SetText(Format("{0}", bound));
        Selected->SetActive(mine && rank == bound);
    }
    Rewards->Init(pvp.Config()->GetArenaRewards(index, arena, daily), false);
}

}
