#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"
#include "meta/special_packs/SpecialPackOfferConfig.h"
#include "meta/special_packs/TryActivateType.h"

#include <cstdint>
#include <vector>

namespace game {

class IQuestCondition;
class SpecialPacksUI;

/// The special packs: their categories, each with its triggers, pictures, pause rules and packs, the daily reward of
/// a running category and the popup. Content: configs/SpecialPacks/SpecialPacks.
class SpecialPacksConfig final : public Asset {
public:
    /// After a category ends, the first rule whose condition holds pauses it for so many hours.
    struct PauseByCondition {
        Ref<IQuestCondition> Condition;  ///< None: met.
        int32_t PauseInHours = 0;
    };

    /// One category: at most one of its packs runs at a time.
    struct CategoryData {
        std::vector<TryActivateType> ActivateTypes;
        std::vector<Ref<Sprite>> Backs;
        Color NameColor{1.0f, 1.0f, 1.0f, 1.0f};
        std::vector<PauseByCondition> Pause;
        std::vector<Ref<SpecialPackOfferConfig>> Packs;

        /// Seconds of the first rule whose condition holds now; 0 when none does.
        int32_t GetPauseSeconds() const;
        /// A background drawn with a source seeded by the category's end, so that one run keeps one picture.
        Ref<Sprite> PickBack(int32_t endTimestamp) const;
    };

    Handle<SpecialPacksUI> UI;
    Ref<IReward> DailyReward;
    std::vector<CategoryData> Categories;
    int32_t GemsOfferShowIfLessThen = 500;

    /// The category at the index, or none.
    const CategoryData* GetCategory(int index) const;
    /// Each category has a pack to run.
    void CheckContent() const;
};

}
