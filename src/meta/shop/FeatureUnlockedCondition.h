#pragma once

#include "meta/quests/IQuestCondition.h"

namespace game {

class FeatureConfig;

/// Met while a feature gate is open: the timed offers wait for their gate this way.
class FeatureUnlockedCondition final : public IQuestCondition {
public:
    Ref<FeatureConfig> Feature;

    bool IsMet() const override;
};

}
