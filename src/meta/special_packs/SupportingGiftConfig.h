#pragma once

#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"

#include <string>
#include <vector>

namespace game {

class IQuestCondition;

/// Free gifts that the main menu offers at most once a day each, while their condition holds. Content:
/// configs/SpecialPacks/SupportingGift.
class SupportingGiftConfig final : public Asset {
public:
    struct Gift {
        std::string Id;  ///< Names the gift's once-a-day record.
        std::string Caption;
        std::string Description;
        Ref<IQuestCondition> Condition;  ///< None: met.
        std::vector<Ref<IReward>> Rewards;
    };

    std::vector<Gift> Gifts;

    /// The first gift whose condition holds; none when none does.
    const Gift* FirstMet() const;
    void CheckContent() const;
};

}
