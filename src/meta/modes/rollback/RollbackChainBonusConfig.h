#pragma once

#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

using engine::Sprite;
class IUnitAction;

/// One bonus of the rollback chain: an action on the battle hero whose strength grows with the bonus's level.
/// Content: configs/Modes/Rollback/Bonuses.
class RollbackChainBonusConfig final : public Asset {
public:
    int Id = 0;  ///< Unique among the mode's bonuses.
    Ref<Sprite> Icon;
    Ref<IUnitAction> OnAddAction;    ///< Optional.
    std::vector<float> BonusValues;  ///< The value at level 1, 2, ...

    int MaxLevel() const { return static_cast<int>(BonusValues.size()); }
    /// 0 below level 1; past the last level the last value holds.
    float GetBonusValue(int level) const;
    std::string TitleKey() const;
    std::string DescriptionKey() const;
    std::string Title() const;
    /// The description with the value at a level as its argument.
    std::string Description(int level) const;
};

}
