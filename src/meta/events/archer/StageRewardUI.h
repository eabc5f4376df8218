#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/IReward.h"

namespace game {

class ItemIconUI;

/// One reward of an archer stage: its icon, a tick once earned, and a seal once collected.
class StageRewardUI final : public Component {
public:
    Handle<game::ItemIconUI> ItemIcon;
    Handle<SceneObject> CompletedContainer;
    Handle<SceneObject> CollectedContainer;

    void SetTo(const Ref<IReward>& reward, bool completed, bool collected);
};

}
