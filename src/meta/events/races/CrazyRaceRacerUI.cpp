/*
 * Dresses a racer's row in the look of its place. The base row first decides what is visible, then
 * the sprites are swapped from the per-place lists; a missing image or an empty list leaves the
 * sprite as it was.
 */
#include "meta/events/races/CrazyRaceRacerUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace game {

DESCRIBE(CrazyRaceRacerUI, RaceRacerUI) {
    FIELD(MedalImage).Optional();
    FIELD(MedalByPlace);
    FIELD(ChestMedalImage).Optional();
    FIELD(ChestImage).Optional();
    FIELD(ChestByPlace);
}

namespace {

/// The sprite of a place, clamped into the list; none for an empty list.
Ref<engine::Sprite> ByPlace(const std::vector<Ref<engine::Sprite>>& sprites, int place) {
    if (sprites.empty()) {
        return nullptr;
    }
    // Places count from 1: with three sprites, place 1 takes index 0 and place 5 is clamped to
    // index 2. An empty list must be caught above, as the upper bound would be -1.
    return sprites[static_cast<std::size_t>(std::clamp(place - 1, 0, static_cast<int>(sprites.size()) - 1))];
}

}

void CrazyRaceRacerUI::SetMedal(bool has, int place) {
    RaceRacerUI::SetMedal(has);
    if (MedalImage && !MedalByPlace.empty()) {
        MedalImage->SetSprite(ByPlace(MedalByPlace, place));
    }
}

void CrazyRaceRacerUI::SetFinished(bool finished, bool canTake, int place) {
    RaceRacerUI::SetFinished(finished, canTake);
    if (!finished) {
        return;
    }
    if (ChestMedalImage && !MedalByPlace.empty()) {
        ChestMedalImage->SetSprite(ByPlace(MedalByPlace, place));
    }
    if (ChestImage && !ChestByPlace.empty()) {
        ChestImage->SetSprite(ByPlace(ChestByPlace, place));
    }
}

}
