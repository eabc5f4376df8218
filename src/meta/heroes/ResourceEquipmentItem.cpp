/*
 * Adapts a meta resource and its count to the item interface of the inventory views. Texts, icons,
 * rarity and order are read from Resource at each call, so nothing is cached here. Without a
 * Resource the getters fall back to empty or neutral values, while the amount depends on Count
 * alone.
 */
#include "meta/heroes/ResourceEquipmentItem.h"

#include "engine/format/Format.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/MetaResourceConfig.h"

namespace game {

EquipmentClass ResourceEquipmentItem::Class() const {
    return Resource ? Resource->GetEquipmentClass() : EquipmentClass::None;
}

int32_t ResourceEquipmentItem::GetSortingOrder() const {
    return Resource ? Resource->RewardSortingOrder : 0;
}

Handle<SceneObject> ResourceEquipmentItem::InfoPopup() const {
    return Resource ? Resource->CustomInfoPopup : Handle<SceneObject>();
}

Ref<Sprite> ResourceEquipmentItem::IconUI() const {
    return Resource ? Resource->Icon : nullptr;
}

Ref<Sprite> ResourceEquipmentItem::IconBackUI() const {
    if (!Resource) {
        return nullptr;
    }
    // The resource's own background wins; without one the background shared by its rarity is used.
    return Resource->IconBackground ? Resource->IconBackground : RewardVisuals::RarityBackground(Resource->Rarity);
}

game::Rarity ResourceEquipmentItem::RarityUI() const {
    return Resource ? Resource->Rarity : game::Rarity::None;
}

std::string ResourceEquipmentItem::CaptionUI() const {
    return Resource ? Resource->Caption() : std::string();
}

std::string ResourceEquipmentItem::DescriptionUI() const {
    return Resource ? Resource->Description() : std::string();
}

std::string ResourceEquipmentItem::AmountUI() const {
    // Zero and negative counts give an empty text, so no "0" is drawn.
    return Count < 1 ? std::string() : Format("{0}", Count);
}

bool ResourceEquipmentItem::operator==(const ResourceEquipmentItem& other) const {
    return Resource == other.Resource && Count == other.Count;
}

}
