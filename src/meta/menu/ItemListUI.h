#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class EquipmentItem;
class IIconUIData;
class IReward;
class ItemIconUI;

/// A row or grid of item icons, copied from a hidden template beside them and kept for the next fill, with an effect
/// behind each by its rarity or its amount.
class ItemListUI final : public Component {
public:
    /// An effect for icons of that rarity (None: any) and exactly that amount text.
    struct EffectWithAmount {
        game::Rarity Rarity = game::Rarity::None;
        std::string Amount;
        Handle<SceneObject> Effect;
    };

    Handle<ItemIconUI> RewardRef;
    std::vector<Handle<SceneObject>> EffectsByRarity;  ///< By rarity value.
    std::vector<EffectWithAmount> EffectsByAmount;
    std::vector<Handle<ItemIconUI>> Items;
    std::vector<Handle<SceneObject>> Effects;
    bool IsPreinit = false;

    /// With merge, equal rewards are shown as one.
    void Init(const std::vector<Ref<IReward>>& rewards, bool merge);
    void Init(const std::vector<Ref<EquipmentItem>>& items);
    /// A tap on an icon calls onTap with its item, when given.
    void Init(const std::vector<Ref<IIconUIData>>& items,
              const std::function<void(const Ref<IIconUIData>&)>& onTap = {});
    /// Hides the icons that the layout shows, the template among them; once per list.
    void Preinit();
    void RemoveFXs();
    void AddFx(Handle<engine::Transform> parent, const std::string& amount, game::Rarity rarity);

private:
    Handle<SceneObject> EffectFor(const std::string& amount, game::Rarity rarity) const;
    Handle<ItemIconUI> IconAt(size_t index);

    void WhenCreated() override;
};

}
