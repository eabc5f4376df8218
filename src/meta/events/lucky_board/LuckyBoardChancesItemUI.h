#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace game {

class IReward;
class ItemIconUI;
class Text;

/// A reward of the chances popup, with what is left of its limit when it has one.
class LuckyBoardChancesItemUI final : public Component {
public:
    Handle<ItemIconUI> ItemIcon;
    Handle<SceneObject> LimitContainer;
    Handle<Text> LimitText;

    void SetTo(const Ref<IReward>& reward, std::int32_t limit, std::int32_t remain);
};

}
