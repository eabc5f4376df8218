/*
 * Rebuilds the row of icons on each Show: the old copies go, and Tile is copied once per merged
 * reward.
 */
#include "meta/mail/MailRewardsUI.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/rewards/RewardsExtension.h"

namespace game {

DESCRIBE(MailRewardsUI, Component) {
    FIELD(Tile);
}

void MailRewardsUI::Show(const RewardList& rewards) {
    TransformExtensions::DestroyAllChilds(GetTransform(), &Tile->GetTransform());
    // The template is active only while it is copied, so the copies start out active.
    Tile->SetActive(true);
    for (const Ref<IReward>& reward : RewardsExtension::Merge(rewards)) {
        AddTile(reward);
    }
    Tile->SetActive(false);
}

void MailRewardsUI::AddTile(const Ref<IReward>& reward) {
    Handle<SceneObject> tile = Instantiate(Tile, &GetTransform());
    tile->GetComponent<ItemIconUI>()->Init(reward);
}

}
