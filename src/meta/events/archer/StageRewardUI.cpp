/*
 * Shows a stage reward's icon with at most one mark: completed while it waits to be collected, or
 * collected, which replaces the completed mark.
 */
#include "meta/events/archer/StageRewardUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/ItemIconUI.h"

namespace game {

DESCRIBE(StageRewardUI, Component) {
    FIELD(ItemIcon);
    FIELD(CompletedContainer);
    FIELD(CollectedContainer);
}

void StageRewardUI::SetTo(const Ref<IReward>& reward, bool completed, bool collected) {
    ItemIcon->Init(Ref<IIconUIData>(reward));
    CompletedContainer->SetActive(completed && !collected);
    CollectedContainer->SetActive(collected);
}

}
