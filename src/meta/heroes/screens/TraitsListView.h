#pragma once

#include "engine/scene/Component.h"
#include "meta/heroes/Trait.h"

#include <vector>

namespace engine {

class Image;
class Label;

}

namespace game {

class ButtonSwitch;
class RaritySwitcher;

/// One trait: what it does, its value, how it unlocks, and its stars.
class TraitView final : public Component {
public:
    std::vector<Handle<engine::Image>> Icons;
    std::vector<Handle<Label>> Descriptions;
    std::vector<Handle<Label>> UnlockConditions;
    std::vector<Handle<Label>> ValueTexts;
    Handle<ButtonSwitch> SwitcherUI;      ///< Optional: looked up on the same object.
    Handle<SceneObject> NewMark;          ///< Optional.
    Handle<SceneObject> StarsContainer;   ///< Optional.
    Handle<SceneObject> StarsBackground;  ///< Optional.
    Handle<SceneObject> StarLocked;       ///< Optional.
    Handle<SceneObject> StarsAll;         ///< Optional.
    std::vector<Handle<RaritySwitcher>> RaritySwitchers;
    std::vector<Handle<engine::Image>> Ranks;  ///< The stars; the first is copied for more.

    void SetTo(const Trait& trait, bool isNew);

private:
    void ShowStarObjects(const Trait& trait);
    void ShowStars(const Trait& trait);
};

/// The traits of an item, pet or hero, with the ones that a change has just made active marked new.
class TraitsListView final : public Component {
public:
    Handle<TraitView> BonusView;  ///< The first view, inside the container.
    Handle<SceneObject> Header;   ///< Optional: survives the clearing.
    Handle<SceneObject> BonusesContainer;
    bool DisableIfEmpty = true;
    bool NewOnly = false;

    /// previous may be none.
    void SetTo(const ITraitsList& item, const ITraitsList* previous);

private:
    void ClearContainer();
    bool ShowTraits(const std::vector<Trait>& traits, const ITraitsList* previous);
};

}
