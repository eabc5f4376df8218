/*
 * Splits the wheel's rewards into two pooled lists when the screen starts, one for limited rewards
 * and one for the rest. The main item is placed first in whichever list it belongs to, and the
 * other items follow in the event's order.
 */
#include "meta/events/roulette_wheel/RouletteWheelChancesUI.h"

#include "engine/reflect/Describe.h"
#include "meta/events/roulette_wheel/RouletteWheelChancesItemUI.h"
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(RouletteWheelChancesUI, Component) {
    FIELD(LimitedRewardsContainer);
    FIELD(GeneralRewardsContainer);
}

void RouletteWheelChancesUI::WhenStarted() {
    LimitedRewards.Init(LimitedRewardsContainer);
    GeneralRewards.Init(GeneralRewardsContainer);
    RouletteWheelComponent& event = Profile().RouletteWheel();
    // Each counter is the next free row of its list and ends as the number of rows used. A limited
    // main item followed by one limited and two unlimited items gives 2 and 2, so the rows from
    // index 2 on are left over in both lists.
    int limited = 0;
    int general = 0;
    if (event.MainItemHasLimit()) {
        LimitedRewards.Get(limited++)->SetTo(event.GetMainItemReward(), event.Config()->MainItems.Limit,
                                             event.GetMainItemRemainLimit());
    } else {
        GeneralRewards.Get(general++)->SetTo(event.GetMainItemReward(), 0, 0);
    }
    const std::vector<WeightedRewardData> items = event.GetItems();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(items.size()); ++index) {
        const WeightedRewardData& item = items[static_cast<std::size_t>(index)];
        if (event.ItemHasLimit(index)) {
            LimitedRewards.Get(limited++)->SetTo(item.Reward, item.Limit, event.GetItemRemainLimit(index));
        } else {
            GeneralRewards.Get(general++)->SetTo(item.Reward, 0, 0);
        }
    }
    LimitedRewards.DisableStartsWith(limited);
    GeneralRewards.DisableStartsWith(general);
}

}
