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

    void Init(const Ref<HeroConfig>& hero);
    void Select();

private:
    Ref<HeroConfig> _hero;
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

    void Refresh();
    /// Opens the detailed popup of the shown hero.
    void Info();
    bool IsSelected(const HeroConfig* hero) const { return hero && hero == _selected.Get(); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    std::vector<Ref<HeroConfig>> OrderedHeroes() const;
    void ShowHero(const Ref<HeroConfig>& hero);
    void RefreshResources();
    static void ShowResourceInfo(const Ref<IIconUIData>& item);

    Ref<HeroConfig> _selected;
    std::vector<Handle<HeroItemIconUI>> _items;
};

}
