#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/reflect/TypeInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Hero;
class HeroStatsFromMeta;
class TraitPreset;
class Unit;

/// One trait as its owner hands it out: whether it works now and at how many stars.
struct Trait {
    bool IsActive = false;
    bool NeedShowStars = false;   ///< The owner's current band is the trait's rarity, so views show its stars.
    std::string UnlockCondition;  ///< Shown while the trait is locked.
    Ref<TraitPreset> Config;
    game::Rarity Rarity = game::Rarity::Common;
    float Stars = 0;
    int32_t Level = 0;

    std::string Description() const;
    std::string ValueText() const;
    /// While active: the preset's stat bonus at the stars changes the record.
    void Apply(HeroStatsFromMeta& stats, bool equiped) const;
    /// While active, and where the battle lets the preset act: the preset acts on the hero and its pet.
    void Apply(Hero& hero, Unit* pet) const;
};

/// What owns traits: items, heroes and pets.
class ITraitsList {
public:
    virtual ~ITraitsList() = default;
    virtual std::vector<Trait> GetTraits() const { return {}; }
};

/// What owns tags.
class ITagList {
public:
    virtual ~ITagList() = default;
    virtual std::vector<std::string> GetTags() const { return {}; }
};

}
