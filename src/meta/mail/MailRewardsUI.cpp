#include "meta/mail/MailRewardsUI.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"

namespace game {

DESCRIBE(MailRewardsUI, Component) {
    FIELD(Tile);
}

void MailRewardsUI::Show(const RewardList& rewards) {
    TransformExtensions::DestroyAllChilds(GetTransform(), &Tile->GetTransform());
    Tile->SetActive(true);
    for (const Ref<IReward>& reward : Merged(rewards)) {
        AddTile(reward);
    }
    Tile->SetActive(false);
}

RewardList MailRewardsUI::Merged(const RewardList& rewards) {
    RewardList merged;
    for (const Ref<IReward>& reward : rewards) {
        const bool joined =
            std::ranges::any_of(merged, [&reward](const Ref<IReward>& each) { return each->Merge(*reward); });
        if (!joined) {
            merged.push_back(reward->Copy());
        }
    }
    return merged;
}

void MailRewardsUI::AddTile(const Ref<IReward>& reward) {
    Handle<SceneObject> tile = Instantiate(Tile, &GetTransform());
    tile->GetComponent<ItemIconUI>()->Init(reward);
}

}
