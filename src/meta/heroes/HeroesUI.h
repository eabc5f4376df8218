#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {
class Image;
}

namespace game {

class HeroConfig;
class HeroInfoDetailedUI;
class HeroItemIconUI;
class HeroTraitsUI;
class HeroViewForUI;
class IIconUIData;
class ItemListUI;
class Text;

/// The shown hero of the heroes screen: its look, name and stars, and the button that makes it the hero who fights.
class HeroInfoUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> ApplyButton;
    std::vector<Handle<SceneObject>> Stars;
    Handle<Text> HeroName;
    Handle<game::HeroViewForUI> HeroViewForUI;  ///< The hero in the player's equipment.

    Ref<HeroConfig> Hero;  ///< The hero shown; none hides the panel.

    void Init(const Ref<HeroConfig>& hero);
    void Select();
};

/// The heroes screen: the shown hero with its traits, the list of every hero, owned ones first, and the resources that
/// heroes spend.
class HeroesUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::HeroInfoUI> HeroInfoUI;
    Handle<game::HeroTraitsUI> HeroTraitsUI;
    Handle<HeroItemIconUI> HeroItemIconUIRef;
    Handle<ItemListUI> ResourcesList;                     ///< Optional.
    Handle<game::HeroInfoDetailedUI> HeroInfoDetailedUI;  ///< The detailed popup's template.
    Ref<HeroConfig> Selected;                             ///< The hero shown; at first the one who fights.
    std::vector<Handle<HeroItemIconUI>> Items;            ///< The icons of the list, the template first.

    void Refresh();
    /// Opens the detailed popup of the shown hero.
    void Info();
    bool IsSelected(const HeroConfig* hero) const { return hero && hero == Selected.Get(); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    std::vector<Ref<HeroConfig>> OrderedHeroes() const;
    void ShowHero(const Ref<HeroConfig>& hero);
    void RefreshResources();
    static void ShowResourceInfo(const Ref<IIconUIData>& item);
};

}
