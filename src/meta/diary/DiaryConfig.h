#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace game {

class DiaryUI;
class IReward;

/// The diary: its popup, the reward of every collected page, the title of a page and the colours of its photos.
/// Content: configs/Diary/DiaryConfig.
class DiaryConfig final : public Asset {
public:
    /// The two colours laid over a page's photo.
    struct GradientPreset {
        Color Color1{1.0f, 1.0f, 1.0f, 1.0f};
        Color Color2{1.0f, 1.0f, 1.0f, 1.0f};
    };

    Handle<DiaryUI> UI;
    Ref<IReward> Reward;
    std::string DayTitle;  ///< Formatted with the day number.
    std::vector<GradientPreset> Gradients;

    void CheckContent() const;
};

}
