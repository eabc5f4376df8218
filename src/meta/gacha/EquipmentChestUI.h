#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/scene/Routine.h"
#include "meta/menu/OpenChestUIBase.h"

#include <vector>

namespace engine {
class Image;
class Material;
class RectTransform;
}

namespace game {

class EquipmentChestBox;
class EquipmentItemDetails;
class EquipmentItemRewardBase;

/// The opening of an equipment chest: its box springs open, then a card grows out of it with the first item and its
/// details; each tap on the card turns to the next item, and past the last the screen closes.
class EquipmentChestUI final : public OpenChestUIBase {
public:
    Handle<EquipmentChestBox> Box;
    Handle<engine::Image> CardBackImage;  ///< The glow behind the card; it fades in to CardBackTargetAlpha.
    float CardBackTargetAlpha = 0.4f;
    Handle<engine::Image> CardBackground;  ///< Takes the material of the shown item's rarity.
    Handle<EquipmentItemDetails> Details;
    Handle<engine::RectTransform> CardTransform;
    float ShowCardTime = 0.5f;  ///< Seconds of unscaled time that the card takes to grow.
    Ref<engine::Material> CommonMaterial;
    Ref<engine::Material> UncommonMaterial;
    Ref<engine::Material> RareMaterial;
    Ref<engine::Material> EpicMaterial;
    Ref<engine::Material> LegendaryMaterial;
    Ref<engine::Material> MythicMaterial;
    Ref<engine::Material> SupremeMaterial;

    /// Opened by a chest reward: its equipment items are revealed here, anything else it held follows in the
    /// rewards popup.
    void Init(const Ref<IChestReward>& chest, const RewardList& rewards, Callback onClose,
              bool showAsLevelReward) override;
    /// Reveals the items from a box of that rarity; with no items the screen closes at once.
    void Init(std::vector<Ref<EquipmentItemRewardBase>> rewards, game::Rarity rarity, Callback onClose);
    /// A tap on the card.
    void ShowNextItem();
    void Close();

    /// The material of a rarity's card; none beyond Supreme.
    Ref<engine::Material> MaterialOf(game::Rarity rarity) const;
    int CurrentItem() const { return _currentItem; }
    const std::vector<Ref<EquipmentItemRewardBase>>& Rewards() const { return _rewards; }

private:
    Routine Reveal();
    void ShowCard(float progress);
    void PlayCardAppear();

    Callback _onClose;
    std::vector<Ref<EquipmentItemRewardBase>> _rewards;
    int _currentItem = -1;
};

}
