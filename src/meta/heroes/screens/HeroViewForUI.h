#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Image;
}

namespace game {

class EquipmentItem;
class HeroConfig;

/// The hero as the menus show it: a flat figure whose wear images follow the worn items and their skins.
class HeroViewForUI final : public Component {
public:
    std::vector<Handle<engine::Image>> Wears;  ///< By equipment class.
    Ref<HeroConfig> Config;                    ///< The hero shown last.

    /// Items may be none.
    void Refresh(const Ref<HeroConfig>& hero, const std::vector<Ref<EquipmentItem>>* items);
    bool CanMove() const;
    void StartMove();
    void StopMove();

private:
    void ShowWear(const EquipmentItem& item);
};

}
