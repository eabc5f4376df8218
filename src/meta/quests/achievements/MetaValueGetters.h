#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"
#include "core/values/IValueGetter.h"
#include "core/values/Value.h"

#include <string>

namespace game {

namespace ValueGetters {

/// Greater once the main campaign has passed Level, else LessEq.
class ByLevelConditional final : public IValueGetter {
public:
    int Level = 0;
    float LessEq = 0.0f;
    float Greater = 0.0f;

    float Get() override;
};

}

/// The main campaign's current level once the game has booted; 0 before.
class CurrentLevel final : public ValueFloatWithoutInputs {
public:
    float Get() override;
};

namespace HeroActions {

/// Adds gems, the whole part of Amount, to the battle's rewards.
class AddGems final : public HeroAction {
public:
    Ref<IValueGetter> Amount;
    std::string Source;  ///< Not read.

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

}

}
