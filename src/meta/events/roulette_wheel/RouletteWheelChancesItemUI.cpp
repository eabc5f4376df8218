/*
 * Fills one row of the chances with a reward and, if it is limited, its remaining count.
 */
#include "meta/events/roulette_wheel/RouletteWheelChancesItemUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(RouletteWheelChancesItemUI, Component) {
    FIELD(ItemIcon);
    FIELD(LimitContainer);
    FIELD(LimitText);
}

void RouletteWheelChancesItemUI::SetTo(const Ref<IReward>& reward, std::int32_t limit, std::int32_t remain) {
    // Rows come from a pool and may be switched off, so filling one also shows it.
    GetSceneObject().SetActive(true);
    if (reward) {
        ItemIcon->Init(reward);
    }
    LimitContainer->SetActive(limit > 0);
    if (limit > 0) {
        // With a limit of 5 and 2 drops left the text reads 2/5.
        LimitText->SetText(engine::Format("{0}/{1}", remain, limit));
    }
}

}
