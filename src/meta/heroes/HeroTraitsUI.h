#pragma once

#include "meta/heroes/Trait.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class HeroConfig;
class ItemIconUI;
class Text;
class TextShowTooltip;

/// One trait of a hero: its description and, while locked, the rank it needs.
class HeroTraitUI final : public Component {
public:
    Handle<SceneObject> Locked;
    Handle<Text> StarsText;  ///< Optional.
    Handle<Text> LevelText;
    Handle<Text> LockedText;
    Handle<Text> DescriptionText;

    /// With a partner, the favourite-weapon trait that comes with it.
    void Init(const Trait& trait, const Trait* partner);
};

/// The traits of a hero by rank and those of its favourite weapon, with the weapon's icon, caption and description.
class HeroTraitsUI final : public BehaviourWithPlayerProfile {
public:
    std::vector<Handle<HeroTraitUI>> Traits;
    std::vector<Handle<HeroTraitUI>> TraitsWeapon;
    Handle<ItemIconUI> FavoriteWeapon;              ///< Optional.
    Handle<Text> Caption;                           ///< Optional.
    Handle<game::TextShowTooltip> TextShowTooltip;  ///< Optional: the favourite weapon's description.

    /// In information mode every trait shows as at rank -1.
    void Init(const Ref<HeroConfig>& hero, bool asItemIconInfo);
    /// Pairs each trait with the next trait of second whose stars it has reached.
    static void InitTraits(std::vector<Handle<HeroTraitUI>>& views, const std::vector<Trait>& traits,
                           const std::vector<Trait>* second);

private:
    void InitFavoriteWeapon(const HeroConfig& hero);
};

}
