/*
 * Fills one row of the reward table: a single Show call writes the place text, switches the
 * highlight and hands the rewards to the item list.
 */
#include "meta/leagues/screens/LeaderboardRewardsElementUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemListUI.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(LeaderboardRewardsElementUI, Component) {
    FIELD(Selected);
    FIELD(Place);
    FIELD(Rewards);
}

void LeaderboardRewardsElementUI::Show(const std::string& placeText, bool selected, const RewardList& rewards) {
    Place->SetText(placeText);
    Selected->SetActive(selected);
    Rewards->Init(rewards, false);
}

}
