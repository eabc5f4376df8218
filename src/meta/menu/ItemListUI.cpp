/*
 * Shows a list of items as a row of icons from a pool that grows when needed. The forms of Init
 * for rewards and equipment convert their lists and pass them to the common form, which fills one
 * icon per item and hides the surplus. Effects are not pooled: each fill destroys the old ones and
 * makes new ones.
 */
#include "meta/menu/ItemListUI.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/RewardsExtension.h"

namespace game {

DESCRIBE(ItemListUI::EffectWithAmount) {
    FIELD(Rarity);
    FIELD(Amount);
    FIELD(Effect);
}

DESCRIBE(ItemListUI, Component) {
    FIELD(RewardRef);
    FIELD(EffectsByRarity).Optional();
    FIELD(EffectsByAmount).Optional();
}

void ItemListUI::Init(const std::vector<Ref<IReward>>& rewards, bool merge) {
    const std::vector<Ref<IReward>> shown = merge ? RewardsExtension::Merge(rewards) : rewards;
    Init(std::vector<Ref<IIconUIData>>(shown.begin(), shown.end()));
}

void ItemListUI::Init(const std::vector<Ref<EquipmentItem>>& items) {
    Init(std::vector<Ref<IIconUIData>>(items.begin(), items.end()));
}

void ItemListUI::Init(const std::vector<Ref<IIconUIData>>& items,
                      const std::function<void(const Ref<IIconUIData>&)>& onTap) {
    // Has to come before the fill. Run later, it would also hide the freshly filled icons, which
    // share the template's parent.
    Preinit();
    RemoveFXs();
    for (size_t index = 0; index < items.size(); ++index) {
        const Handle<ItemIconUI> icon = IconAt(index);
        icon->Init(items[index]);
        icon->SetActive(true);
        // Set after the icon's Init, which resets the tap target. The action holds the item itself
        // and not its index, so it does not depend on the caller's list.
        if (onTap) {
            icon->SetOnTapAction([onTap, item = items[index]] { onTap(item); });
        }
    }
    for (size_t index = 0; index < items.size(); ++index) {
        AddFx(&Items[index]->GetTransform(), items[index]->AmountUI(), items[index]->RarityUI());
    }
    // After a fill of five, a fill of three hides the icons at 3 and 4.
    for (size_t index = items.size(); index < Items.size(); ++index) {
        Items[index]->SetActive(false);
    }
}

void ItemListUI::Preinit() {
    // Without a template IsPreinit stays false, so a later call can still do the work.
    if (IsPreinit || !RewardRef) {
        return;
    }
    IsPreinit = true;
    for (const Handle<ItemIconUI>& icon : RewardRef->GetTransform().Parent()->GetComponentsInChildren<ItemIconUI>()) {
        icon->SetActive(false);
    }
}

void ItemListUI::RemoveFXs() {
    for (const Handle<SceneObject>& effect : Effects) {
        Destroy(effect);
    }
    Effects.clear();
}

/// The effect goes first among the icon's parts, so that it lies behind them.
void ItemListUI::AddFx(Handle<engine::Transform> parent, const std::string& amount, game::Rarity rarity) {
    const Handle<SceneObject> effectTemplate = EffectFor(amount, rarity);
    if (!effectTemplate) {
        return;
    }
    const Handle<SceneObject> effect = Instantiate(effectTemplate, parent);
    effect->GetTransform().SetSiblingIndex(0);
    Effects.push_back(effect);
}

Handle<SceneObject> ItemListUI::EffectFor(const std::string& amount, game::Rarity rarity) const {
    const int index = static_cast<int>(rarity);
    // An effect by rarity wins over one by amount. A rarity outside the list or an empty slot
    // falls through to the amounts.
    if (index >= 0 && index < static_cast<int>(EffectsByRarity.size()) && EffectsByRarity[index]) {
        return EffectsByRarity[index];
    }
    for (const EffectWithAmount& entry : EffectsByAmount) {
        const bool rarityFits = entry.Rarity == game::Rarity::None || entry.Rarity == rarity;
        // The first fitting entry wins, so one for a certain rarity has to stand before one for
        // None with the same amount.
        if (rarityFits && entry.Amount == amount) {
            return entry.Effect;
        }
    }
    return {};
}

/// Icons are kept for the next fill, never destroyed.
Handle<ItemIconUI> ItemListUI::IconAt(size_t index) {
    // Adds at most one icon, which is enough because Init asks for the indexes in rising order.
    if (index >= Items.size()) {
        Items.push_back(Instantiate(RewardRef, RewardRef->GetTransform().Parent()));
    }
    return Items[index];
}

void ItemListUI::WhenCreated() {
    Preinit();
}

}
