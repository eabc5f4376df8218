/*
 * Binds the diary's settings to named asset fields and refuses a configuration without gradients,
 * because each page photo takes its two tints from that list.
 */
#include "meta/diary/DiaryConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/diary/DiaryUI.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(DiaryConfig::GradientPreset) {
    // A colour left out stays opaque white.
    FIELD(Color1).Optional();
    FIELD(Color2).Optional();
}

DESCRIBE(DiaryConfig, Asset) {
    FIELD(UI);
    FIELD(Reward);
    FIELD(DayTitle);
    FIELD(Gradients);
}

void DiaryConfig::CheckContent() const {
    if (Gradients.empty()) {
        Throw("The diary needs at least one gradient for its photos");
    }
}

}
