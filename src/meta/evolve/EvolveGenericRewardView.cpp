/*
 * Hands a reward to the icon that draws it and gives out that icon's transform as the start of the
 * flight.
 */
#include "meta/evolve/EvolveGenericRewardView.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(EvolveGenericRewardView, Component) {
    FIELD(Icon);
}

void EvolveGenericRewardView::SetTo(const Ref<IReward>& reward) {
    Icon->Init(reward);
}

Handle<Transform> EvolveGenericRewardView::FlyPosition() const {
    return &Icon->GetTransform();
}

}
