#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Animator;
class Image;
}

namespace game {

class EquipmentItem;
class HeroConfig;
class PublicHeroInfo;

/// The hero as the menus show it: a flat figure whose wear images follow the worn items and their skins, with the
/// hero's own menu model on it when the hero has one.
class HeroViewForUI final : public Component {
public:
    std::vector<Handle<engine::Image>> Wears;  ///< By equipment class.
    Handle<engine::Animator> Animator;         ///< Optional: walks the figure.
    Ref<HeroConfig> Config;                    ///< The hero shown last.
    Handle<SceneObject> View;                  ///< The hero's model now shown, or none.

    /// Items may be none: the hero's default items are worn then.
    void Refresh(const Ref<HeroConfig>& hero, const std::vector<Ref<EquipmentItem>>* items);
    /// Another player's hero as published: the hero of our own list named by the record, else the first.
    void Refresh(const PublicHeroInfo& info);
    bool CanMove() const;
    void StartMove();
    void StopMove();

private:
    void ShowWear(const EquipmentItem& item);
    void RefreshModel(const HeroConfig* hero);
    void VisualizeOnModel(const std::vector<Ref<EquipmentItem>>& items);
    void PlaceModel(const Handle<SceneObject>& original);
    void SetMoving(bool moving);
};

}
