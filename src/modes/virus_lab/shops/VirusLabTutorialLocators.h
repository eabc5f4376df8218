#pragma once

#include "meta/tutorials/UIObjectLocators.h"

// The tutorial's locators of the virus lab's shops: each asks the live lab screens for the button that only they can
// name. They are authored in tutorial step and condition data, beside the meta-game's own (GameUILocators.h).

namespace game {

class Button;

namespace UIObjectLocators {

enum class VirusLabShopType { Cash = 0, Coins = 1 };

/// What the virus-lab event's tutorial locators share.
class VirusLabTutorialLocators {
public:
    /// None for a missing button; otherwise the button with its own object.
    static Ref<LocatedUIButton> Create(const Handle<game::Button>& button);
    /// The buy button of the skill's panel in the first live virus-lab shop; none without a shop. A shop that does not
    /// sell the skill logs an error and gives none.
    static Handle<game::Button> FindSkillBuyButton(const Ref<Object>& skill);
};

/// The button of the first live coins-shop or cash-shop button view of the virus-lab event.
class VirusLabShopButtonLocator final : public UIButtonLocator {
public:
    VirusLabShopType Shop = VirusLabShopType::Cash;

    Ref<LocatedUIButton> Locate() const override;
};

/// The buy button of a skill in the opened virus-lab shop.
class VirusLabSkillBuyButtonLocator final : public UIButtonLocator {
public:
    Ref<Object> Skill;  ///< A virus-lab skill configuration.

    Ref<LocatedUIButton> Locate() const override;
};

/// The object of the buy button of a skill in the opened virus-lab shop.
class VirusLabSkillBuyObjectLocator final : public ISceneObjectLocator {
public:
    Ref<Object> Skill;  ///< A virus-lab skill configuration.

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

}

}
