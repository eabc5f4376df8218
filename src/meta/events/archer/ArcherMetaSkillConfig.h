#pragma once

#include "engine/reflect/Asset.h"

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

class IUnitAction;

/// How rare a meta skill of the archer's trader is; the badge compares skills by it.
enum class ArcherSkillRarity : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythic = 5,
    Supreme = 6
};

/// One meta skill of the archer's trader: bought with archer coins into a slot, it is applied to the hero at the start
/// of every archer battle.
class ArcherMetaSkillConfig final : public Asset {
public:
    std::int32_t Id = 0;  ///< Unique within the event's skills.
    std::string Title;    ///< A text key with one placeholder, filled with the formatted bonus.
    Ref<engine::Sprite> Icon;
    ArcherSkillRarity Rarity = ArcherSkillRarity::Common;
    std::int32_t Price = 0;  ///< Archer coins.
    float Weight = 1.0f;     ///< Of a random roll; 0 or less never offers the skill.
    float WeightPerStage = 0.0f;
    float BonusValue = 0.0f;
    std::string BonusValueFormat = "{0}";
    Ref<IUnitAction> OnAddAction;  ///< Applied to the hero at battle start. May be none.

    /// The title's text with the bonus formatted into it.
    std::string LocalizedTitle() const;
};

}
