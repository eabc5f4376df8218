#pragma once

#include "engine/scene/Component.h"
#include "meta/heroes/screens/IEquipmentVisualizer.h"

#include <string>
#include <vector>

namespace game {

class EquipmentItem;

/// The weapons of a hero model in the menus: the view of each melee and ranged weapon by its name, shown while worn
/// in the item's skin, and placeholders while no weapon of a kind is shown.
class HeroModelEquipment final : public Component, public IEquipmentVisualizer {
public:
    /// The view of one weapon.
    struct Config {
        std::string Id;  ///< The name of an equipment configuration.
        Handle<SceneObject> View;
    };

    Handle<SceneObject> EmptyMelee;   ///< Optional.
    Handle<SceneObject> EmptyRanged;  ///< Optional.
    std::vector<Handle<SceneObject>> AdditionalEmptyMelee;
    std::vector<Config> MeleeViews;
    std::vector<Config> RangedViews;

    void Visualize(const std::vector<Ref<EquipmentItem>>& items) override;
    /// Fills both lists from the catalogue's weapons and the descendants of the same names.
    void FillViews();

private:
    void ShowWeapon(const EquipmentItem& item, const std::vector<Config>& views, bool melee);
    static void ApplySkin(const EquipmentItem& item, SceneObject& view);
    Handle<SceneObject> FindDescendant(const std::string& name) const;
};

}
