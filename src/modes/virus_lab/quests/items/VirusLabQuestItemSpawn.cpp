/*
 * Describes the spawn entry's designer fields and converts its regeneration time to seconds.
 */
#include "modes/virus_lab/quests/items/VirusLabQuestItemSpawn.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"

#include <cmath>

namespace game {

DESCRIBE(VirusLabQuestItemSpawn) {
    FIELD(Item);
    FIELD(MaxCount).Optional();
    FIELD(RegenMinutes).Optional();
    FIELD(OnlyWhenNeeded).Optional();
}

int VirusLabQuestItemSpawn::RegenSeconds() const {
    const double seconds = static_cast<double>(RegenMinutes) * 60.0;
    // Converting infinity or NaN to int is undefined.
    if (!std::isfinite(seconds)) {
        return 0;
    }
    // 0.375 minutes is 22.5 seconds and gives 22.
    return static_cast<int>(Math::RoundToEven(seconds));
}

}
