/*
 * Declares two hero actions without settings, one that puts a ghost look on the hero's view and
 * one that restores the original.
 */
#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"

namespace game {

class Hero;
struct UnitActionContext;

namespace HeroActions {

/// Tints the hero as a ghost.
class SetGhostView final : public HeroAction {
public:
    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Undoes SetGhostView.
class SetOriginalView final : public HeroAction {
public:
    void Apply(Hero& hero, const UnitActionContext& context) override;
};

}

}
