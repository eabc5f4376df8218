#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/IReward.h"

#include <cstdint>

namespace game {

class ItemIconUI;
class Text;

/// One row of the roulette wheel's chances: a reward and, for a limited one, the drops left out of its limit.
class RouletteWheelChancesItemUI final : public Component {
public:
    Handle<ItemIconUI> ItemIcon;
    Handle<SceneObject> LimitContainer;
    Handle<Text> LimitText;

    /// A limit of 0 or less hides the limit part.
    void SetTo(const Ref<IReward>& reward, std::int32_t limit, std::int32_t remain);
};

}
