#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class EquipmentItem;
class HeroConfig;
class HeroView;
class HeroWeaponsHolder;

/// A hero in the look of the battle on a popup, wearing the given items with at most two of their weapons.
class HeroViewInUI final : public Component {
public:
    Handle<game::HeroView> HeroView;
    Handle<game::HeroWeaponsHolder> HeroWeaponsHolder;

    /// The hero at its first star, dressed in the items.
    void SetEquipTo(const Ref<HeroConfig>& hero, const std::vector<Ref<EquipmentItem>>& items);
};

}
